/*
 * Draws a line in a widget just large enough to hold both end points, which are kept in the
 * parent's coordinates.
 */
#include "controls/line.h"

#include <QPainter>

Line::Line(const QString &name, QPoint from, QPoint to, const QColor &colour, QWidget *parent)
    : QWidget(parent), m_from(from), m_to(to), m_colour(colour)
{
    setObjectName(name);
    // Both end points lie inside, whichever way the line runs.
    setGeometry(QRect(QPoint(qMin(from.x(), to.x()), qMin(from.y(), to.y())),
                      QPoint(qMax(from.x(), to.x()), qMax(from.y(), to.y()))));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, 1));
    // Taking off the widget's position turns the parent's coordinates into the widget's own.
    painter.drawLine(m_from - pos(), m_to - pos());
}
