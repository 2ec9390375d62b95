#pragma once

#include "controls/controltable.h"

#include <QWidget>

class UrlOpener;

// The About window: the product's name and version on ruled white paper, and a link
// line to the product's web page. It has no title bar and no control that takes the
// focus; any click on it closes it, a click on the link line after asking the system
// to open the web page. Escape closes it as a click does.
class Abtrnfrm : public QWidget
{
    Q_OBJECT
public:
    Abtrnfrm(UrlOpener &opener, QWidget *parent = nullptr);

    // The window's client area in twips and its frame; the benchmarks' floor program
    // (bench/floorwindow.cpp) shows a bare window of the same.
    static constexpr QSize Size{4620, 3405};
    static constexpr Qt::WindowFlags Frame = Qt::Tool | Qt::FramelessWindowHint;

    // The window's controls, back to front.
    static Control::Table table();

    // The text of the link line: the maker, eight blanks and the web page.
    static QString linkLine();

public Q_SLOTS:
    void Image2_Click();
    void Label5_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    UrlOpener &m_opener;
};
