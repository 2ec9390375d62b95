/*
 * Changes only the Window colour in a widget's palette and turns on automatic background filling.
 */
#include "controls/palette.h"

#include <QPalette>
#include <QWidget>

void fillGround(QWidget *widget, const QColor &colour)
{
    widget->setAutoFillBackground(true);
    QPalette ground = widget->palette();
    ground.setColor(QPalette::Window, colour);
    widget->setPalette(ground);
}
