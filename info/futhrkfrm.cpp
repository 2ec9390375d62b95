#include "info/futhrkfrm.h"

#include "controls/fonts.h"
#include "controls/palette.h"
#include "info/chartspots.h"
#include "runes/facetable.h"

#include <vector>

using namespace Control;

namespace {

// A click anywhere on the chart closes it.
const Action CloseTheChart{.gesture = Gesture::Click,
                           .description = QStringLiteral("Close the chart")};

// A hot spot over each stone of the chart, in chart order, named by its letter; a click on it
// closes the chart.
void addHotSpots(std::vector<Row> &rows)
{
    const auto &entries = chartEntries();
    for (std::size_t i = 0; i < chartSpots.size(); ++i) {
        const ChartSpot &spot = chartSpots[i];
        const QString letter = QString::fromLatin1(entries[i].name);
        rows.push_back({.name = QStringLiteral("Image2(%1)").arg(spot.index),
                        .kind = Kind::Picture,
                        .place = {spot.left, spot.top, ChartSpotWidth, ChartSpotHeight},
                        .toolTip = letter,
                        .pointer = Pointer::WhatsThis,
                        .accessibleName = QStringLiteral("Rune stone ") + letter,
                        .action = CloseTheChart,
                        .click = run(&Futhrkfrm::Image2_Click, spot.index)});
    }
}

} // namespace

const Control::WindowRow &Futhrkfrm::windowRow()
{
    static const WindowRow window{.name = QStringLiteral("Futhrkfrm"),
                                  .title = QStringLiteral("Futhark chart"),
                                  .accessibleName = QStringLiteral("Futhark chart"),
                                  .size = Size,
                                  .frame = Frame,
                                  .ground = Palette::Paper,
                                  .placement = Placement::At,
                                  .at = {2565, 1755},
                                  .deleteOnClose = true};
    return window;
}

Control::Table Futhrkfrm::table()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> made{
            {.name = QStringLiteral("Image1"),
             .kind = Kind::Picture,
             .place = {ChartPictureLeft, ChartPictureTop, ChartPictureWidth, ChartPictureHeight},
             .picture = QStringLiteral(":/assets/futharkchart.bmp"),
             .accessibleName =
                 QStringLiteral("Chart of the 24 Futhark letters as rune stones on a rug"),
             .action = CloseTheChart,
             .click = run(&Futhrkfrm::Image1_Click),
             // Escape closes the chart as a click on it does, whatever has the focus.
             .key = Qt::Key_Escape},
        };
        addHotSpots(made);
        made.insert(
            made.end(),
            {
                {.name = QStringLiteral("Label1"),
                 .kind = Kind::Caption,
                 .place = {90, 2910, 2400, 630},
                 .look = {.text = Palette::Charcoal, .wrap = true},
                 .font = {.family = Fonts::Small, .points = 6.75},
                 .text = QStringLiteral(
                     "These rune stones bear the letters of the ancient Futhark alphabet. "
                     "Point at a rune to see its name.")},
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
            });
        return made;
    }();
    return rows;
}

Futhrkfrm::Futhrkfrm(QWidget *mainWindow)
    : QWidget(mainWindow, windowRow().frame), m_mainWindow(mainWindow)
{
    apply(windowRow(), this);
    build(table(), this, this);
}

void Futhrkfrm::Command1_Click()
{
    close();
}

void Futhrkfrm::Image1_Click()
{
    close();
}

void Futhrkfrm::Image2_Click(int)
{
    close();
}

void Futhrkfrm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (m_mainWindow) {
        m_mainWindow->show();
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
}
