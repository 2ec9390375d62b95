#pragma once

//   Label1(0)   welcome text with the shortcut keys
//   Label2      instruction 5, PRINT
//   Label1(5)   instruction 4, CLEAR
//   Label1(4)   instruction 3, ANALYSIS
//   Label1(6)   instruction 6, the Options menu
//   Label1(3)   instruction 2, CAST
//   Label1(2)   instruction 1, the subject
//   Image1      picture of the casting mat
//   Line4       pointer line of instruction 1
//   Line3       pointer line of instruction 2
//   Line1       pointer line of instruction 3
//   Line5       pointer line of instruction 4
//   Line6       pointer line of instruction 5
//   Line2       pointer line of instruction 6
//   Label4      note on naming a stone
//   Command1    OK button

#include "controls/controltable.h"

#include <QWidget>

// The help page: a welcome text with the shortcut keys, a reduced picture of the main
// window with six numbered instructions and red pointer lines, a note on naming a
// stone, and OK. OK closes the page; however the page closes (OK, or the window manager:
// Alt+F4, the task bar, a title-bar button that some desktops add), it asks the main window
// to hide its icon bar, which the Help command showed (closeEvent).
class Runhlpfrm : public QWidget
{
    Q_OBJECT
public:
    explicit Runhlpfrm(QWidget *parent = nullptr);

    // The window's own facts, and its controls, back to front. The window row's size (the
    // client area at first: it is sizable, in twips) and frame are these, here for programs
    // without the windows' code.
    static constexpr QSize Size{6660, 6345};
    static constexpr Qt::WindowFlags Frame =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    static const Control::WindowRow &windowRow();
    static Control::Table table();

public Q_SLOTS:
    void Command1_Click();

Q_SIGNALS:
    // The page is closing: the icon bar goes off.
    void iconBarOff();

protected:
    void closeEvent(QCloseEvent *event) override;
};
