/*
 * Paints a flat rectangle from its Look, the fill first and the border over the fill's outer
 * pixels. A new fill only schedules a repaint; the drawing itself happens later, in paintEvent().
 */
#include "controls/shape.h"
#include "footprint/footprint.h"

#include <QPainter>

Shape::Shape(const QString &name, const QRect &place, const Look &look, QWidget *parent)
    : QWidget(parent), m_look(look)
{
    setObjectName(name);
    setGeometry(place);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Shape::setFill(Fill fill)
{
    if (m_look.fill == fill)
        return;
    m_look.fill = fill;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect();
    switch (m_look.fill) {
    case Fill::Transparent:
        break;
    case Fill::Solid:
        painter.fillRect(area, m_look.fillColour);
        break;
    case Fill::HorizontalHatch:
        // Each band is painted with the same brush origin, so the hatch lines run on unbroken
        // across the joins. At 150 pixels high, unscaled, the bands are 64, 64 and 22 rows.
        Footprint::inBands(painter, area, [&](const QRect &band) {
            painter.fillRect(band, QBrush(m_look.fillColour, Qt::HorPattern));
        });
        break;
    }
    if (m_look.border == Border::None)
        return;
    // Filled, with the pen's own pixels, rather than stroked by a wide pen.
    Footprint::drawBorder(painter, size(),
                          m_look.border == Border::Dotted ? Qt::DotLine : Qt::SolidLine,
                          m_look.borderColour, m_look.borderWidth);
}
