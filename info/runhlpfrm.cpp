/*
 * Builds a help page from a table of rows: a welcome text, numbered instructions around a picture,
 * and lines that run from the instructions to places on it. The helpers instruction() and
 * pointer() fill in what rows of a kind share, so table() holds little more than places and words
 * for them. The constructor applies windowRow(), then builds the controls and sets their tab
 * order. Closing, by the button or otherwise, passes through closeEvent(), which sends
 * iconBarOff() to whoever is connected.
 */
#include "info/runhlpfrm.h"

#include "controls/fonts.h"
#include "controls/palette.h"

using namespace Control;

namespace {

const Font &bold()
{
    // One font serves the window row, the welcome text, the instructions and the note, so a change
    // here alters them together. It is made at the first call, whether that comes from windowRow()
    // or from table(). The OK button sets its own font, the same face and size without the bold.
    static const Font font{.family = Fonts::SansSerif, .points = 8.25, .bold = true};
    return font;
}

// A numbered instruction, in dark red; its '&' marks underline the access letters of
// the controls it names.
Row instruction(const QString &name, Twips place, const QString &text)
{
    // The text wraps within the width of `place`, whose height is fixed by the caller, so a longer
    // text may need a taller box. The '&' goes before the letter to be underlined: "&PRINT" marks
    // the P, "C&LEAR" the L.
    return {.name = name,
            .kind = Kind::MnemonicCaption,
            .place = place,
            .look = {.text = Palette::Maroon, .wrap = true},
            .font = bold(),
            .text = text};
}

// A pointer line from an instruction to its feature on the picture, in front of it: drawn
// for the eye only, as the instructions name the features they point at.
Row pointer(const QString &name, QPoint from, QPoint to, const QColor &colour,
            const QString &accessibleName)
{
    // For a line, `place` holds just the starting point, with no width or height, and `to` is the
    // end point in the same window coordinates, not a distance. Line4 runs from 2880, 5184 to
    // 2952, 4140, so it goes 72 twips right and 1044 up.
    return {.name = name,
            .kind = Kind::Line,
            .place = {from.x(), from.y()},
            .to = to,
            .look = {.text = colour},
            .accessibleName = accessibleName,
            .decoration = true};
}

} // namespace

const Control::WindowRow &Runhlpfrm::windowRow()
{
    // The frame is sizable, but nothing follows it: a larger window shows more grey.
    static const WindowRow window{.name = QStringLiteral("Runhlpfrm"),
                                  .title = QStringLiteral("Runes Help"),
                                  .size = Size,
                                  .frame = Frame,
                                  .ground = Palette::Silver,
                                  .font = bold(),
                                  .placement = Placement::At,
                                  .at = {1455, 705},
                                  .programIcon = true,
                                  .deleteOnClose = true,
                                  .sizable = true,
                                  .tabOrder = {QStringLiteral("Command1")}};
    return window;
}

Control::Table Runhlpfrm::table()
{
    // Image1 comes before the pointer lines because later rows lie in front; after them it would
    // cover their ends. It spans 1770 to 4770 across and 2085 to 5145 down, and the six lines end
    // inside that box: Line3, for one, at 4572, 4032. The ends are window coordinates, so if the
    // picture moves they must be moved by the same amount, and a line's start should follow its
    // instruction. The instructions are not listed in the order of their numbers; the number is
    // part of each text.
    static const Row rows[] = {
        {.name = QStringLiteral("Label1(0)"),
         .kind = Kind::MnemonicCaption,
         .place = {360, 72, 5952, 1308},
         .look = {.text = Palette::Navy, .wrap = true},
         .font = bold(),
         .text = QStringLiteral(
             "Welcome to Skelvane. Below is a picture of the main screen showing features which "
             "are operated by clicking with a mouse. Most of the controls can also be accessed  "
             "directly from the keyboard by using these 'hot keys':-  F1-Help, F2-About, "
             "F3-Runes+Runemal, F4-Rune Chart, F5-Cast, F6-Analyse, F7-Clear Display, F8- Print, "
             "Tab- Move Focus, Ctrl.I - Icon Bar  and  Ctrl.X-Exit. ")},
        instruction(
            "Label2", {720, 1404, 2280, 624},
            QStringLiteral("5. Clicking &PRINT sends the report to the printer for hard copy. ")),
        instruction("Label1(5)", {3492, 1404, 2676, 552},
                    QStringLiteral("4. You can clear the display  using the C&LEAR  button.")),
        instruction("Label1(4)", {5184, 2196, 1380, 1488},
                    QStringLiteral("3. Clicking the &ANALYSIS button will generate a report in "
                                   "the blackboard area.")),
        instruction("Label1(6)", {144, 2592, 1452, 2460},
                    QStringLiteral("6. Pulling down the &OPTIONS MENU gives you access to the main "
                                   "controls.  You can switch the &ICON BAR on or off and you can "
                                   "close the program by selecting &EXIT.")),
        instruction("Label1(3)", {5400, 3924, 1128, 1200},
                    QStringLiteral(
                        "2. Click the &CAST button and the runes are spread automatically.    ")),
        instruction("Label1(2)", {324, 5184, 6060, 408},
                    QStringLiteral("1. Type in the green box the subject you would like to consult "
                                   "the runes about. OR click an icon from the icon bar on the "
                                   "left.")),
        {.name = QStringLiteral("Image1"),
         .kind = Kind::Picture,
         .place = {1770, 2085, 3000, 3060},
         .picture = QStringLiteral(":/assets/helppicture.bmp"),
         .accessibleName = QStringLiteral("Picture of the casting mat")},
        pointer("Line4", {2880, 5184}, {2952, 4140}, Palette::Red,
                QStringLiteral("Pointer from instruction 1 to the subject box")),
        pointer("Line3", {5328, 4032}, {4572, 4032}, Palette::Red,
                QStringLiteral("Pointer from instruction 2 to CAST")),
        pointer("Line1", {5040, 3168}, {3852, 2628}, Palette::DarkRed,
                QStringLiteral("Pointer from instruction 3 to ANALYSIS")),
        pointer("Line5", {5112, 1800}, {4572, 2412}, Palette::Red,
                QStringLiteral("Pointer from instruction 4 to CLEAR")),
        pointer("Line6", {2556, 1836}, {3816, 2268}, Palette::Red,
                QStringLiteral("Pointer from instruction 5 to PRINT")),
        pointer("Line2", {1368, 2988}, {1908, 2376}, Palette::DarkRed,
                QStringLiteral("Pointer from instruction 6 to the Options menu")),
        {.name = QStringLiteral("Label4"),
         .kind = Kind::Caption,
         .place = {144, 5724, 5088, 444},
         .look = {.text = Palette::PaleGrey,
                  .ground = Palette::Maroon,
                  .border = Border::Single,
                  .wrap = true},
         .font = bold(),
         .text = QStringLiteral("Note : If you double click on a rune stone, the rune's name is "
                                "displayed in the window above the casting mat. ")},
        {.name = QStringLiteral("Command1"),
         .kind = Kind::PushButton,
         .place = {5610, 5724, 975, 444},
         .font = {.family = Fonts::SansSerif, .points = 8.25},
         .text = QStringLiteral("&OK"),
         .toolTip = QStringLiteral("close this window"),
         .focused = true,
         .click = run(&Runhlpfrm::Command1_Click)},
    };
    return rows;
}

Runhlpfrm::Runhlpfrm(QWidget *parent) : QWidget(parent, windowRow().frame)
{
    apply(windowRow(), this);
    // The button must be built before the tab order can name it. table() is called twice, but its
    // rows are static and made once.
    applyTabOrder(windowRow(), table(), build(table(), this, this));
}

// Sends no signal itself: close() leads to closeEvent(), which does, so a second one here would
// reach the receiver twice.
void Runhlpfrm::Command1_Click()
{
    close();
}

void Runhlpfrm::closeEvent(QCloseEvent *event)
{
    // The base class accepts the event, which lets the close go ahead.
    QWidget::closeEvent(event);
    // Qt sends the close event before it hides the window, so a directly connected slot runs while
    // the page still exists. A signal, unlike a stored pointer to the main window, lets the page
    // be made with no parent and with nobody listening.
    Q_EMIT iconBarOff();
}
