#pragma once

//   Image1       chart picture, the stones on a rug
//   Image2(0), Image2(21)..Image2(23), Image2(1)..Image2(20)
//                hot spots over the 24 stones, in chart order (info/chartspots.h)
//   Label1       note: point at a rune to see its name
//   Shape1       grey ruling
//   Command1     hidden button, out of sight, that holds the focus
//   DialogFrame  the window's raised edge

#include "controls/controltable.h"

#include <QWidget>

// The Futhark chart: the 24 letters as rune stones on a rug. Resting the pointer on a
// stone names its letter; a click anywhere on the chart, or Space, Enter or Escape,
// closes it. Escape is the window's own key (the key of Image1's row). However it closes
// (those, or the window manager), the main window comes back to the front (closeEvent).
class Futhrkfrm : public QWidget
{
    Q_OBJECT
public:
    // The main window owns the chart and is brought back when it closes.
    explicit Futhrkfrm(QWidget *mainWindow);

    // The window's own facts, and its controls, back to front. The window row's size (the
    // client area, in twips) and frame are these, here for programs without the windows' code.
    static constexpr QSize Size{5415, 3540};
    static constexpr Qt::WindowFlags Frame = Qt::Tool | Qt::FramelessWindowHint;
    static const Control::WindowRow &windowRow();
    static Control::Table table();

public Q_SLOTS:
    void Command1_Click();
    void Image1_Click();
    void Image2_Click(int index);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *m_mainWindow;
};
