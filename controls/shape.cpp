#include "controls/shape.h"
#include "controls/bands.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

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
        inBands(painter, area, [&](const QRect &band) {
            painter.fillRect(band, QBrush(m_look.fillColour, Qt::HorPattern));
        });
        break;
    }
    if (m_look.border == Border::None || m_look.borderWidth <= 0)
        return;
    // The border lies inside the rectangle, as wide as it says. It is filled, band by band
    // or dot by dot, with the very pixels a pen of that width would draw: a wide pen takes
    // Qt's path stroker, whose buffers and trigonometry stay in memory for the program's
    // life. A border that leaves no inside, and a thin dotted one, which Qt draws by a
    // pattern of its own at one pixel, keep the pen.
    const int w = m_look.borderWidth;
    const bool inside = 2 * w < area.width() && 2 * w < area.height();
    if (inside && m_look.border == Border::Solid) {
        paintSolidBorder(painter);
        return;
    }
    if (inside && w >= 2) {
        paintDottedBorder(painter);
        return;
    }
    QPen pen(m_look.borderColour, w, m_look.border == Border::Dotted ? Qt::DotLine : Qt::SolidLine,
             Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal half = w / 2.0;
    painter.drawRect(QRectF(area).adjusted(half, half, -half, -half));
}

void Shape::paintSolidBorder(QPainter &painter) const
{
    const int w = m_look.borderWidth;
    const int width = this->width(), height = this->height();
    painter.fillRect(QRect(0, 0, width, w), m_look.borderColour);
    painter.fillRect(QRect(0, height - w, width, w), m_look.borderColour);
    painter.fillRect(QRect(0, w, w, height - 2 * w), m_look.borderColour);
    painter.fillRect(QRect(width - w, w, w, height - 2 * w), m_look.borderColour);
}

void Shape::paintDottedBorder(QPainter &painter) const
{
    // The pen's dots: along the border's centre line, clockwise from its top-left corner,
    // a square as long as the pen is wide every three widths, the pattern running on
    // round the corners and ending, cut short, where the line closes. A dot that turns a
    // corner is mitred: the square outside the corner is filled too.
    const qreal w = m_look.borderWidth;
    const qreal half = w / 2.0;
    const qreal width = this->width(), height = this->height();
    const std::array<QPointF, 5> corners{QPointF(half, half), QPointF(width - half, half),
                                         QPointF(width - half, height - half),
                                         QPointF(half, height - half), QPointF(half, half)};
    const std::array<QPointF, 3> outerCorners{QPointF(width, 0), QPointF(width, height),
                                              QPointF(0, height)};
    const qreal dot = w, period = 3 * w;
    qreal sideStart = 0; // how far along the line this side starts
    for (std::size_t side = 0; side < 4; ++side) {
        const QPointF from = corners[side], to = corners[side + 1];
        const qreal length = std::abs(to.x() - from.x()) + std::abs(to.y() - from.y());
        const QPointF direction = (to - from) / length;
        // Half the pen's width either side of the line.
        const QPointF across = direction.y() == 0 ? QPointF(0, half) : QPointF(half, 0);
        const qreal sideEnd = sideStart + length;
        for (qreal dotStart = std::floor(sideStart / period) * period; dotStart < sideEnd;
             dotStart += period) {
            const qreal dotEnd = dotStart + dot;
            const qreal begin = std::max(dotStart, sideStart) - sideStart;
            const qreal end = std::min(dotEnd, sideEnd) - sideStart;
            if (end <= begin)
                continue;
            const QPointF a = from + direction * begin, b = from + direction * end;
            painter.fillRect(QRectF(a - across, b + across).normalized(), m_look.borderColour);
            if (dotEnd > sideEnd && side < 3)
                painter.fillRect(QRectF(to, outerCorners[side]).normalized(), m_look.borderColour);
        }
        sideStart = sideEnd;
    }
}
