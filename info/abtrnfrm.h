#pragma once

//   Shape1       grey ruling
//   Label2(1)    shadow of the title
//   Image1       program icon
//   Label3       copyright line
//   Label4       version
//   Label2(0)    title, SKELVANE
//   Image2       empty picture over the window, taking its clicks
//   Label5       link line
//   DialogFrame  the window's raised edge

#include "controls/controltable.h"

#include <QWidget>

class UrlOpener;

// The About window: the product's name and version on ruled white paper, and a link
// line to the product's web page. It has no title bar and no control that takes the
// focus; any click on it closes it, a click on the link line after asking the system
// to open the web page. Escape closes it as a click does (the key of Image2's row).
class Abtrnfrm : public QWidget
{
    Q_OBJECT
public:
    Abtrnfrm(UrlOpener &opener, QWidget *parent = nullptr);

    // The window's own facts, and its controls, back to front. The window row's size (the
    // client area, in twips) and frame are these, here for programs without the windows' code.
    static constexpr QSize Size{4620, 3405};
    static constexpr Qt::WindowFlags Frame = Qt::Tool | Qt::FramelessWindowHint;
    static const Control::WindowRow &windowRow();
    static Control::Table table();

    // The text of the link line: the maker, eight blanks and the web page.
    static QString linkLine();

public Q_SLOTS:
    void Image2_Click();
    void Label5_Click();

private:
    UrlOpener &m_opener;
};
