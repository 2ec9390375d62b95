#include "info/futhrkfrm.h"

#include "controls/accessiblenames.h"
#include "controls/caption.h"
#include "controls/fonts.h"
#include "controls/picturecontrol.h"
#include "controls/shape.h"
#include "controls/twips.h"
#include "controls/windowplace.h"
#include "info/chartspots.h"
#include "runes/facetable.h"
#include "runes/resourcepicture.h"

#include <QPushButton>

Futhrkfrm::Futhrkfrm(QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint), m_mainWindow(mainWindow),
      m_chart(resourcePicture(QStringLiteral(":/assets/futharkchart.bmp")))
{
    setObjectName(QStringLiteral("Futhrkfrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(pixels(5415), pixels(3540));
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(255, 255, 224));
    setPalette(ground);

    // From back to front: each control lies in front of the ones made before it.
    auto *chart = new PictureControl(
        QStringLiteral("Image1"),
        QRect(twipsPoint({ChartPictureLeft, ChartPictureTop}), m_chart.size()), this);
    chart->setPicture(&m_chart);
    connect(chart, &PictureControl::clicked, this, &Futhrkfrm::Image1_Click);

    const auto &entries = chartEntries();
    for (std::size_t i = 0; i < chartSpots.size(); ++i) {
        const ChartSpot &spot = chartSpots[i];
        auto *hotSpot = new PictureControl(
            QStringLiteral("Image2(%1)").arg(spot.index),
            twipsRect(spot.left, spot.top, ChartSpotWidth, ChartSpotHeight), this);
        hotSpot->setToolTip(QString::fromLatin1(entries[i].name));
        hotSpot->setCursor(Qt::WhatsThisCursor);
        const int index = spot.index;
        connect(hotSpot, &PictureControl::clicked, this, [this, index] { Image2_Click(index); });
    }

    auto *note = new Caption(
        QStringLiteral("Label1"), twipsRect(90, 2910, 2400, 630), designFont(Fonts::Small, 6.75),
        {QColor(64, 64, 64), {}, false, Qt::AlignLeft | Qt::AlignTop, true}, this);
    note->setText(
        QStringLiteral("These rune stones bear the letters of the ancient Futhark alphabet. "
                       "Point at a rune to see its name."));

    new Shape(QStringLiteral("Shape1"), twipsRect(5025, 180, 285, 2220),
              {Shape::Fill::HorizontalHatch, QColor(128, 128, 128), Shape::Border::None, {}, 0},
              this);

    // A button out of sight holds the focus, so Space or Enter closes the chart.
    auto *closer = new QPushButton(this);
    closer->setObjectName(QStringLiteral("Command1"));
    closer->setGeometry(twipsRect(-100, 2520, 96, 450));
    closer->setAutoDefault(true);
    closer->setFocus();
    connect(closer, &QPushButton::clicked, this, &Futhrkfrm::Command1_Click);

    nameControls(this);
    placeOnScreen(this, {2565, 1755});
}

void Futhrkfrm::Command1_Click()
{
    closeChart();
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
