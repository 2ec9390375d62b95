/*
 * Lays out a chart picture with 24 hot spots over it and closes on a click. hotSpot() joins two
 * lists, the places in chartSpots and the letters in chartEntries(), into one row for each stone;
 * table() puts these rows in front of the picture, and the constructor builds the controls from
 * them. The click handlers do no more than call close(), so the work due at the end sits in
 * closeEvent(), which the other ways of closing reach too.
 */
#include "info/futhrkfrm.h"

#include "controls/fonts.h"
#include "controls/palette.h"
#include "info/chartspots.h"
#include "runes/facetable.h"


using namespace Control;

namespace {

// A click anywhere on the chart closes it.
Action closeTheChart()
{
    // Shared by the picture and the hot spots, so both describe the click in the same words.
    return {.gesture = Gesture::Click, .description = QStringLiteral("Close the chart")};
}

// The hot spot Image2(index) over a stone of the chart, named by its letter; a click on it
// closes the chart.
Row hotSpot(int index)
{
    const auto &entries = chartEntries();
    // The index is searched for, not used as a position: i, the place in chart order, picks the
    // letter. For hotSpot(21) the search stops at i = 1, giving the box at 660, 120 and the name
    // in entries[1]; for hotSpot(1) it stops at i = 4, at 2235, 120. chartEntries() must therefore
    // keep the same order as chartSpots.
    for (std::size_t i = 0; i < chartSpots.size(); ++i) {
        const ChartSpot &spot = chartSpots[i];
        if (spot.index != index)
            continue;
        const QString letter = QString::fromLatin1(entries[i].name);
        return {.name = QStringLiteral("Image2(%1)").arg(index),
                .kind = Kind::Picture,
                .place = {spot.left, spot.top, ChartSpotWidth, ChartSpotHeight},
                .toolTip = letter,
                .pointer = Pointer::WhatsThis,
                .accessibleName = QStringLiteral("Rune stone ") + letter,
                .action = closeTheChart(),
                .click = run(&Futhrkfrm::Image2_Click, index)};
    }
    // A number that chartSpots lacks, such as 24, ends the program. The rows are made at the first
    // call of table(), so a wrong number there shows at that call, not when someone points at the
    // stone.
    qFatal("hotSpot: the chart has no hot spot Image2(%d)", index);
}

} // namespace

const Control::WindowRow &Futhrkfrm::windowRow()
{
    // The tab order names the button by its row's name in table(); rename both or neither.
    static const WindowRow window{.name = QStringLiteral("Futhrkfrm"),
                                  .title = QStringLiteral("Futhark chart"),
                                  .accessibleName = QStringLiteral("Futhark chart"),
                                  .size = Size,
                                  .frame = Frame,
                                  .ground = Palette::Paper,
                                  .placement = Placement::At,
                                  .at = {2565, 1755},
                                  .deleteOnClose = true,
                                  .tabOrder = {QStringLiteral("Command1")}};
    return window;
}

Control::Table Futhrkfrm::table()
{
    // The picture comes first, behind the rest, and reaches 5445 across and 3600 down, past the
    // edges of the 5415 by 3540 window. Command1 spans -100 to -4, wholly left of the window; it
    // is moved out rather than hidden because a hidden widget cannot hold the keyboard focus in
    // Qt.
    static const Row rows[] = {
        {.name = QStringLiteral("Image1"),
         .kind = Kind::Picture,
         .place = {ChartPictureLeft, ChartPictureTop, ChartPictureWidth, ChartPictureHeight},
         .picture = QStringLiteral(":/assets/futharkchart.bmp"),
         .accessibleName =
             QStringLiteral("Chart of the 24 Futhark letters as rune stones on a rug"),
         .action = closeTheChart(),
         .click = run(&Futhrkfrm::Image1_Click),
         // Escape closes the chart as a click on it does, whatever has the focus.
         .key = Qt::Key_Escape},
        // The hot spots in chart order, row by row (info/chartspots.h).
        hotSpot(0),
        hotSpot(21),
        hotSpot(22),
        hotSpot(23),
        hotSpot(1),
        hotSpot(2),
        hotSpot(3),
        hotSpot(4),
        hotSpot(5),
        hotSpot(6),
        hotSpot(7),
        hotSpot(8),
        hotSpot(9),
        hotSpot(10),
        hotSpot(11),
        hotSpot(12),
        hotSpot(13),
        hotSpot(14),
        hotSpot(15),
        hotSpot(16),
        hotSpot(17),
        hotSpot(18),
        hotSpot(19),
        hotSpot(20),
        {.name = QStringLiteral("Label1"),
         .kind = Kind::Caption,
         .place = {90, 2910, 2400, 630},
         .look = {.text = Palette::Charcoal, .wrap = true},
         .font = {.family = Fonts::Small, .points = 6.75},
         .text = QStringLiteral("These rune stones bear the letters of the ancient Futhark "
                                "alphabet. Point at a rune to see its name.")},
        {.name = QStringLiteral("Shape1"),
         .kind = Kind::Shape,
         .place = {5025, 180, 285, 2220},
         .look = {.ground = Palette::Grey, .fill = Shape::Fill::HorizontalHatch},
         .accessibleName = QStringLiteral("Grey ruling"),
         .decoration = true},
        // A button out of sight holds the focus, so Space or Enter closes the chart.
        {.name = QStringLiteral("Command1"),
         .kind = Kind::PushButton,
         .place = {-100, 2520, 96, 450},
         .accessibleName = QStringLiteral("Close the chart"),
         .focused = true,
         .click = run(&Futhrkfrm::Command1_Click)},
        dialogFrameRow(),
    };
    return rows;
}

// Qt deletes children with their parent, so m_mainWindow stays valid for as long as the chart
// keeps this parent.
Futhrkfrm::Futhrkfrm(QWidget *mainWindow)
    : QWidget(mainWindow, windowRow().frame), m_mainWindow(mainWindow)
{
    apply(windowRow(), this);
    applyTabOrder(windowRow(), table(), build(table(), this, this));
}

void Futhrkfrm::Command1_Click()
{
    close();
}

void Futhrkfrm::Image1_Click()
{
    close();
}

// The number bound in hotSpot() goes unused, as each stone does the same.
void Futhrkfrm::Image2_Click(int)
{
    close();
}

void Futhrkfrm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // A chart made without a main window has nothing to bring back. show() comes first because Qt
    // can activate only a visible window.
    if (m_mainWindow) {
        m_mainWindow->show();
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
}
