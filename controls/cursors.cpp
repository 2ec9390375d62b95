/*
 * Draws a 16 by 16 pixel pointer in code, white outlines with black ones just inside them, its hot
 * spot at 8, 8.
 */
#include "controls/cursors.h"

#include <QPainter>
#include <QPixmap>

QCursor iconPointer()
{
    QPixmap shape(16, 16);
    shape.fill(Qt::transparent);
    QPainter painter(&shape);
    painter.setPen(Qt::white);
    painter.drawRect(0, 0, 15, 15);
    painter.drawRect(5, 5, 5, 5);
    painter.setPen(Qt::black);
    painter.drawRect(1, 1, 13, 13);
    painter.drawRect(6, 6, 3, 3);
    painter.end();
    return QCursor(shape, 8, 8);
}
