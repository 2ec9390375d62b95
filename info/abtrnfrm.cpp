/*
 * Describes a small frameless window as data and builds it from that description. windowRow()
 * gives the window's own facts and table() its controls, back to front; the constructor applies
 * the first, builds the second and sets the tab order from both. Two rows answer a click: the
 * empty picture laid over the window, which closes it, and the link line in front of that, which
 * first has the borrowed UrlOpener open the web page.
 */
#include "info/abtrnfrm.h"
#include "core/product.h"

#include "controls/fonts.h"
#include "controls/palette.h"
#include "info/credits.h"
#include "seams/urlopener.h"

#include <QUrl>

using namespace Control;

const Control::WindowRow &Abtrnfrm::windowRow()
{
    // Built at the first call and kept, so the constructor's three calls get the same row. It
    // gives no tab order, as no row of the table is a button; the key that closes the window
    // belongs to Image2's row instead.
    static const WindowRow window{.name = QStringLiteral("Abtrnfrm"),
                                  .title = QStringLiteral("About Skelvane"),
                                  .accessibleName = QStringLiteral("About Skelvane"),
                                  .size = Size,
                                  .frame = Frame,
                                  .ground = Palette::White,
                                  .placement = Placement::Centred,
                                  .deleteOnClose = true};
    return window;
}

Control::Table Abtrnfrm::table()
{
    // "SKELVANE" is wider than "36 point Arial Black" allows in the title's 207 pixels
    // with the substitute face, so the title is set a size smaller.
    static const Font title{.family = Fonts::Black, .points = 28.5, .bold = true};
    constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    // The last row lies in front. The shadow comes before the title and has its font, text and box
    // size, so its letters fall 45 twips right of and 30 below the title's (840 - 795, 870 - 840).
    // Label5 must stay after Image2, which spans -30 to 4635 across and -75 to 3465 down, more
    // than the 4620 by 3405 window, and would otherwise take the link's clicks.
    static const Row rows[] = {
        {.name = QStringLiteral("Shape1"),
         .kind = Kind::Shape,
         .place = {-510, -45, 5190, 3810},
         .look = {.ground = Palette::Silver, .fill = Shape::Fill::HorizontalHatch},
         .accessibleName = QStringLiteral("Grey ruling"),
         .decoration = true},
        {.name = QStringLiteral("Label2(1)"),
         .kind = Kind::Caption,
         .place = {840, 870, 3105, 1005},
         .look = {.text = Palette::Silver, .alignment = centred},
         .font = title,
         .text = QStringLiteral("SKELVANE"),
         .accessibleName = QStringLiteral("Shadow of the title"),
         .decoration = true},
        {.name = QStringLiteral("Image1"),
         .kind = Kind::Picture,
         .place = {2115, 150, 480, 480},
         .picture = QStringLiteral(":/assets/programicon.png"),
         .accessibleName = QStringLiteral("Program icon"),
         .decoration = true},
        {.name = QStringLiteral("Label3"),
         .kind = Kind::Caption,
         .place = {645, 3015, 3495, 360},
         .look = {.text = Palette::Grey, .alignment = centred},
         .font = {.family = Fonts::Small, .points = 6.75},
         .text = Credits::CopyrightLine},
        {.name = QStringLiteral("Label4"),
         .kind = Kind::Caption,
         .place = {1860, 1830, 930, 225},
         .look = {.text = Palette::Black, .alignment = Qt::AlignRight | Qt::AlignTop},
         .font = {.family = Fonts::SansSerif, .points = 8.25},
         .text = QStringLiteral("Version ") + Product::Version},
        {.name = QStringLiteral("Label2(0)"),
         .kind = Kind::Caption,
         .place = {795, 840, 3105, 1005},
         .look = {.text = Palette::BrightGreen, .alignment = centred},
         .font = title,
         .text = QStringLiteral("SKELVANE")},
        // An empty image over the whole window takes every click the link line does not; Escape,
        // for whoever cannot click, closes the window as a click on it does.
        {.name = QStringLiteral("Image2"),
         .kind = Kind::Picture,
         .place = {-30, -75, 4665, 3540},
         .accessibleName = QStringLiteral("About Skelvane: a click closes it"),
         .action = {.gesture = Gesture::Click,
                    .description = QStringLiteral("Close About Skelvane")},
         .click = run(&Abtrnfrm::Image2_Click),
         .key = Qt::Key_Escape},
        {.name = QStringLiteral("Label5"),
         .kind = Kind::Caption,
         .place = {105, 2655, 4410, 240},
         .look = {.text = Palette::LinkBlue, .alignment = centred},
         .font = {.family = Fonts::SansSerif, .points = 8.25, .underline = true},
         .text = linkLine(),
         .toolTip = QStringLiteral("if you're online, click to visit the web site"),
         .role = QAccessible::Link,
         .action = {.gesture = Gesture::Click,
                    .description = QStringLiteral("Visit the web site and close About Skelvane")},
         .click = run(&Abtrnfrm::Label5_Click)},
        dialogFrameRow(),
    };
    return rows;
}

Abtrnfrm::Abtrnfrm(UrlOpener &opener, QWidget *parent)
    : QWidget(parent, windowRow().frame), m_opener(opener)
{
    apply(windowRow(), this);
    // The result of build() is an argument here, so the controls are made before their tab order
    // is set.
    applyTabOrder(windowRow(), table(), build(table(), this, this));
}

QString Abtrnfrm::linkLine()
{
    // The address starts at character 22, after the 14 of the maker's name and the 8 blanks.
    // Label5_Click() opens Product::WebPage itself, not a piece of this text, so the spacing can
    // change without harm to the link.
    return Credits::Maker + QString(8, QLatin1Char(' ')) + Product::WebPage;
}

void Abtrnfrm::Image2_Click()
{
    close();
}

// Opens before closing, as the window is marked for deletion on close. The opener is borrowed and
// must outlive the window.
void Abtrnfrm::Label5_Click()
{
    // Whether a browser opened the page or not, the window closes without a word.
    m_opener.open(QUrl(Product::WebPage));
    close();
}
