#pragma once

#include "controls/controltable.h"

#include <QWidget>

#include <array>

class MessageBoxes;

// The page "Runes and Runemal": a heading and four paragraphs on runes and on reading
// the three-stone spread. It closes on a click on the rune icon, a double-click on
// its bare background, Space or Enter, or its close button; a double-click on a
// paragraph tells how to close it.
class Runmalfrm : public QWidget
{
    Q_OBJECT
public:
    Runmalfrm(MessageBoxes &messages, QWidget *parent = nullptr);

    // The window's client area in twips and its frame; the benchmarks' floor program
    // (bench/floorwindow.cpp) shows a bare window of the same.
    static constexpr QSize Size{8640, 6870};
    static constexpr Qt::WindowFlags Frame = Qt::Tool | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowCloseButtonHint;

    // The window's controls, back to front.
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
