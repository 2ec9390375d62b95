#pragma once

//   Label1(0)   paragraph 1
//   Label2      heading, Runes and Runemal
//   Label1(1)   paragraph 2
//   Label1(2)   paragraph 3
//   Label1(3)   paragraph 4
//   Label3      copyright line
//   Picture1    rune icon, closes the page
//   Command1    hidden button, out of sight, that holds the focus

#include "controls/controltable.h"

#include <QWidget>

#include <array>

class MessageBoxes;

// The page "Runes and Runemal": a heading and four paragraphs on runes and on reading
// the three-stone spread. It closes on a click on the rune icon, a double-click on
// its bare background, Space or Enter, or its close button; a double-click on a
// paragraph tells how to close it. The bare background's double-click is the window's own
// (mouseDoubleClickEvent).
class Runmalfrm : public QWidget
{
    Q_OBJECT
public:
    Runmalfrm(MessageBoxes &messages, QWidget *parent = nullptr);

    // The window's own facts, and its controls, back to front. The window row's size (the
    // client area, in twips) and frame are these, here for programs without the windows' code.
    static constexpr QSize Size{8640, 6870};
    static constexpr Qt::WindowFlags Frame = Qt::Tool | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowCloseButtonHint;
    static const Control::WindowRow &windowRow();
    static Control::Table table();

    // The four paragraphs, Label1(0) to Label1(3).
    static const std::array<QString, 4> &paragraphs();

public Q_SLOTS:
    void Picture1_Click();
    void Form_DblClick();
    void Command1_Click();
    void Label1_DblClick(int index);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    MessageBoxes &m_messages;
};
