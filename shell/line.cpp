/*
 * A widget that draws one straight line between two points of its parent and lets the mouse
 * through to what lies beneath.
 */
#include "shell/line.h"

#include <QPainter>

Line::Line(const QString &name, QPoint from, QPoint to, const QColor &colour, QWidget *parent)
    : QWidget(parent), m_from(from), m_to(to), m_colour(colour)
{
    setObjectName(name);
    setGeometry(QRect(from, to).normalized());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, 1));
    // Both ends are in the parent's coordinates, so pos() is taken off.
    painter.drawLine(m_from - pos(), m_to - pos());
}
