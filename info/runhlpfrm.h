#pragma once

#include "controls/controltable.h"

#include <QWidget>

// The help page: a welcome text with the shortcut keys, a reduced picture of the main
// window with six numbered instructions and red pointer lines, a note on naming a
// stone, and OK. OK closes the page and asks the main window to hide its icon bar,
// which the Help command showed.
class Runhlpfrm : public QWidget
{
    Q_OBJECT
public:
    explicit Runhlpfrm(QWidget *parent = nullptr);

    // The window's client area (at first; it is sizable) in twips and its frame; the benchmarks'
    // floor program (bench/floorwindow.cpp) shows a bare window of the same.
    static constexpr QSize Size{6660, 6345};
    static constexpr Qt::WindowFlags Frame =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

    // The window's controls, back to front.
    static Control::Table table();

public Q_SLOTS:
    void Command1_Click();

Q_SIGNALS:
    // OK was pressed and the page has closed: the icon bar goes off.
    void iconBarOff();
};
