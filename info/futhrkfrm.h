#pragma once

#include "controls/controltable.h"

#include <QWidget>

// The Futhark chart: the 24 letters as rune stones on a rug. Resting the pointer on a
// stone names its letter; a click anywhere on the chart, or Space, Enter or Escape,
// closes it and brings the main window back to the front.
class Futhrkfrm : public QWidget
{
    Q_OBJECT
public:
    // The main window owns the chart and is brought back when it closes.
    explicit Futhrkfrm(QWidget *mainWindow);

    // The window's client area in twips and its frame; the benchmarks' floor program
    // (bench/floorwindow.cpp) shows a bare window of the same.
    static constexpr QSize Size{5415, 3540};
    static constexpr Qt::WindowFlags Frame = Qt::Tool | Qt::FramelessWindowHint;

    // The window's controls, back to front.
    static Control::Table table();

public Q_SLOTS:
    void Command1_Click();
    void Image1_Click();
    void Image2_Click(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void closeChart();

    QWidget *m_mainWindow;
};
