#include "info/futhrkfrm.h"

#include "controls/caption.h"
#include "controls/fonts.h"
#include "controls/palette.h"
#include "controls/picturecontrol.h"
#include "controls/twips.h"
#include "controls/windowplace.h"
#include "info/chartspots.h"
#include "runes/facetable.h"

#include <QKeyEvent>
#include <QPushButton>

#include <vector>

using namespace Control;

namespace {

// The hot spots' names, Image2(n), kept for as long as the table that points at them.
const std::array<QByteArray, chartSpots.size()> &spotNames()
{
    static const std::array<QByteArray, chartSpots.size()> names = [] {
        std::array<QByteArray, chartSpots.size()> made;
        for (std::size_t i = 0; i < chartSpots.size(); ++i)
            made[i] = "Image2(" + QByteArray::number(chartSpots[i].index) + ')';
        return made;
    }();
    return names;
}

// A click anywhere on the chart closes it.
const Action CloseTheChart{.gesture = Gesture::Click,
                           .description = QStringLiteral("Close the chart")};

// A hot spot over each stone of the chart, in chart order, named by its letter.
void addHotSpots(std::vector<Row> &rows)
{
    const auto &entries = chartEntries();
    for (std::size_t i = 0; i < chartSpots.size(); ++i) {
        const ChartSpot &spot = chartSpots[i];
        const QString letter = QString::fromLatin1(entries[i].name);
        rows.push_back({.name = spotNames()[i].constData(),
                        .kind = Kind::Picture,
                        .place = {spot.left, spot.top, ChartSpotWidth, ChartSpotHeight},
                        .toolTip = letter,
                        .pointer = Pointer::WhatsThis,
                        .accessibleName = QStringLiteral("Rune stone ") + letter,
                        .action = CloseTheChart});
    }
}

} // namespace

Control::Table Futhrkfrm::table()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> made{
            {.name = "Image1",
             .kind = Kind::Picture,
             .place = {ChartPictureLeft, ChartPictureTop, ChartPictureWidth, ChartPictureHeight},
             .picture = QStringLiteral(":/assets/futharkchart.bmp"),
             .accessibleName =
                 QStringLiteral("Chart of the 24 Futhark letters as rune stones on a rug"),
             .action = CloseTheChart},
        };
        addHotSpots(made);
        made.insert(
            made.end(),
            {
                {.name = "Label1",
                 .kind = Kind::Caption,
                 .place = {90, 2910, 2400, 630},
                 .look = {.text = Palette::Charcoal, .wrap = true},
                 .font = {.family = Fonts::Small, .points = 6.75},
                 .text = QStringLiteral(
                     "These rune stones bear the letters of the ancient Futhark alphabet. "
                     "Point at a rune to see its name.")},
                {.name = "Shape1",
                 .kind = Kind::Shape,
                 .place = {5025, 180, 285, 2220},
                 .look = {.ground = Palette::Grey, .fill = Shape::Fill::HorizontalHatch},
                 .accessibleName = QStringLiteral("Grey ruling"),
                 .decoration = true},
                // A button out of sight holds the focus, so Space or Enter closes the chart.
                {.name = "Command1",
                 .kind = Kind::PushButton,
                 .place = {-100, 2520, 96, 450},
                 .accessibleName = QStringLiteral("Close the chart")},
                dialogFrameRow(),
            });
        return made;
    }();
    return rows;
}

Futhrkfrm::Futhrkfrm(QWidget *mainWindow) : QWidget(mainWindow, Frame), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Futhrkfrm"));
    setAccessibleName(QStringLiteral("Futhark chart"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsSize(Size));
    fillGround(this, Palette::Paper);

    const Controls controls = build(table(), this);
    connect(controls.get<PictureControl>("Image1"), &PictureControl::clicked, this,
            &Futhrkfrm::Image1_Click);
    for (std::size_t i = 0; i < chartSpots.size(); ++i) {
        const int index = chartSpots[i].index;
        connect(controls.get<PictureControl>(spotNames()[i].constData()), &PictureControl::clicked,
                this, [this, index] { Image2_Click(index); });
    }
    auto *closer = controls.get<QPushButton>("Command1");
    closer->setAutoDefault(true);
    closer->setFocus();
    connect(closer, &QPushButton::clicked, this, &Futhrkfrm::Command1_Click);

    placeOnScreen(this, {2565, 1755});
}

void Futhrkfrm::Command1_Click()
{
    closeChart();
}

void Futhrkfrm::keyPressEvent(QKeyEvent *event)
{
    // Escape, which its closer button passes on, closes the chart as a click on it does.
    if (event->keyCombination() == QKeyCombination(Qt::Key_Escape)) {
        Image1_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Futhrkfrm::Image1_Click()
{
    closeChart();
}

void Futhrkfrm::Image2_Click(int)
{
    closeChart();
}

void Futhrkfrm::closeChart()
{
    close();
    if (m_mainWindow) {
        m_mainWindow->show();
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
}
