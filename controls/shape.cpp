#include "controls/shape.h"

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
        painter.fillRect(area, QBrush(m_look.fillColour, Qt::HorPattern));
        break;
    }
    if (m_look.border == Border::None || m_look.borderWidth <= 0)
        return;
    // The border lies inside the rectangle, as wide as it says.
    const int w = m_look.borderWidth;
    QPen pen(m_look.borderColour, w, m_look.border == Border::Dotted ? Qt::DotLine : Qt::SolidLine,
             Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal half = w / 2.0;
    painter.drawRect(QRectF(area).adjusted(half, half, -half, -half));
}
