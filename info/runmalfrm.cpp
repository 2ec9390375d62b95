/*
 * Shows a page of four paragraphs, a heading and an icon, built from a table of rows. The texts
 * live in paragraphs(), and the helper paragraph() turns each into a row by its index. A click on
 * the icon, the button out of sight and a double-click on bare background each end in close(). A
 * double-click on a paragraph instead brings a message, through the borrowed MessageBoxes, that
 * tells the reader how to close the page.
 */
#include "info/runmalfrm.h"

#include "controls/fonts.h"
#include "controls/palette.h"
#include "info/credits.h"
#include "seams/messageboxes.h"

#include <QMouseEvent>

using namespace Control;

namespace {

// Paragraph `index`, set in the lettering face in black on the page's paper: the paper is
// the page's own, so its text is too, or a dark desktop scheme would set light text on it.
Row paragraph(std::size_t index, Twips place)
{
    // The index does three jobs: it names the control, picks the text and is handed to the
    // double-click handler. Paragraph 2, for example, becomes "Label1(2)" with the third text. It
    // must be 0 to 3, as the array's [] does not check it.
    return {.name = QStringLiteral("Label1(%1)").arg(int(index)),
            .kind = Kind::Caption,
            .place = place,
            .look = {.text = Palette::Black, .ground = Palette::Paper, .wrap = true},
            .font = {.family = Fonts::Technical, .points = 9.75},
            .text = Runmalfrm::paragraphs()[index],
            .doubleClick = run(&Runmalfrm::Label1_DblClick, int(index))};
}

} // namespace

const std::array<QString, 4> &Runmalfrm::paragraphs()
{
    // Made at the first call and kept, so the reference returned stays valid. The position of a
    // text is its paragraph's index; a fifth text needs the array's size changed here and in the
    // return type, and a row of its own in table().
    static const std::array<QString, 4> texts{
        QStringLiteral(
            "For centuries, rune stones have been used to guide man through the uncertainties "
            "of time. They can provide us with a link between ourselves and the divine."),
        QStringLiteral(
            "The symbols are the letters or glyphs which became Futhark -  the early Norse and "
            "Anglo Saxon alphabet. When casting runes a blank stone is also used.  It is "
            "believed that runes have been around since c.200 B.C. the word 'rune' "
            "originating from 'run' or 'runa' meaning a secret or mystery."),
        QStringLiteral(
            "These runes can help unlock secrets and mysteries but they can't tell you what to "
            "do or what will happen. Interpretation is a personal matter. The runes can help "
            "you get in touch with yourself and situations around you."),
        QStringLiteral(
            "Traditionally, rune stones are drawn from a small leather bag, then spread in a "
            "pre-determined formation. Each rune is assigned its own symbolism and the "
            "position of each one is also symbolic. In the three rune spread used here the "
            "stones are read right to left, the rightmost stone indicating the present, the "
            "centre - suggested action and the leftmost - the future.  Use the runes wisely "
            "and you will be well rewarded. Welcome to runemal - the art of rune-casting."),
    };
    return texts;
}

const Control::WindowRow &Runmalfrm::windowRow()
{
    // Command1 must match the name of the button's row in table(), as the tab order refers to it
    // by that name.
    static const WindowRow window{.name = QStringLiteral("Runmalfrm"),
                                  .title = QStringLiteral("Information"),
                                  .size = Size,
                                  .frame = Frame,
                                  .ground = Palette::Paper,
                                  .placement = Placement::Centred,
                                  .programIcon = true,
                                  .deleteOnClose = true,
                                  .tabOrder = {QStringLiteral("Command1")}};
    return window;
}

Control::Table Runmalfrm::table()
{
    // The last paragraph runs past the bottom edge; its text ends well above it.
    static const Row rows[] = {
        paragraph(0, {1155, 585, 6270, 870}),
        {.name = QStringLiteral("Label2"),
         .kind = Kind::Caption,
         .place = {1980, 15, 4515, 405},
         .look = {.text = Palette::Purple,
                  .alignment = Qt::AlignHCenter | Qt::AlignTop,
                  .roomAboveCapitals = true},
         .font = {.family = Fonts::Technical, .points = 20.25, .bold = true, .italic = true},
         .text = QStringLiteral("Runes and Runemal")},
        paragraph(1, {1155, 1530, 6240, 1710}),
        paragraph(2, {1155, 3255, 6390, 1170}),
        paragraph(3, {1155, 4485, 6390, 3510}),
        {.name = QStringLiteral("Label3"),
         .kind = Kind::Caption,
         .place = {225, 6660, 3195, 225},
         .look = {.text = Palette::Grey},
         .font = {.family = Fonts::Small, .points = 6.75},
         .text = Credits::CopyrightLine},
        {.name = QStringLiteral("Picture1"),
         .kind = Kind::Picture,
         .place = {7935, 6270, 444, 480},
         .toolTip = QStringLiteral("click to close this window"),
         .picture = QStringLiteral(":/assets/programicon.png"),
         .accessibleName = QStringLiteral("Rune icon: a click closes this page"),
         .action = {.gesture = Gesture::Click, .description = QStringLiteral("Close this page")},
         .click = run(&Runmalfrm::Picture1_Click)},
        // A button out of sight holds the focus, so Space or Enter closes the page.
        {.name = QStringLiteral("Command1"),
         .kind = Kind::PushButton,
         .place = {-200, 6825, 96, 195},
         .accessibleName = QStringLiteral("Close this page"),
         .focused = true,
         .click = run(&Runmalfrm::Command1_Click)},
    };
    return rows;
}

Runmalfrm::Runmalfrm(MessageBoxes &messages, QWidget *parent)
    : QWidget(parent, windowRow().frame), m_messages(messages)
{
    apply(windowRow(), this);
    // build() runs first, as its result is an argument, so the controls exist when their order is
    // set. The handlers bound in the rows are called on this window, and m_messages must outlive
    // it.
    applyTabOrder(windowRow(), table(), build(table(), this, this));
}

void Runmalfrm::Picture1_Click()
{
    close();
}

// No row of the table leads here; mouseDoubleClickEvent() calls it once it knows that the
// background was hit.
void Runmalfrm::Form_DblClick()
{
    close();
}

void Runmalfrm::Command1_Click()
{
    close();
}

// The paragraph's number goes unused, as the four give the same message. The page stays open.
void Runmalfrm::Label1_DblClick(int)
{
    m_messages.inform(this, QStringLiteral("Click The Rune Icon To Close This Page."),
                      QStringLiteral("Information"), MessageBoxes::Icon::Information);
}

// Qt passes a mouse event that a control ignores on to its parent, with the position mapped to the
// parent, so childAt() can look it up in the window's own coordinates. On the heading, at 3000,
// 200 twips for instance, it finds the caption and nothing happens; between the controls it finds
// none and the page closes. Other buttons than the left are dropped too.
void Runmalfrm::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the bare background closes the page; a double-click on a control that does
    // not answer it (the heading, the copyright line) comes up here and is dropped.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        Form_DblClick();
}
