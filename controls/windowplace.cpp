/*
 * Moves a window without changing its size, so the size must be set before either function is
 * called.
 */
#include "controls/windowplace.h"

#include "controls/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QScreen *screenOf(QWidget *window)
{
    if (QWidget *owner = window->parentWidget())
        return owner->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    QRect place(QPoint(0, 0), window->size());
    place.moveCenter(screen->availableGeometry().center());
    window->setGeometry(place);
}

// Twips count from the whole screen's corner, panels included: 1500 twips is 100 pixels, so x
// becomes 2020 on a screen starting at 1920.
void placeOnScreen(QWidget *window, QPoint twips)
{
    const QScreen *screen = screenOf(window);
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint(0, 0);
    window->setGeometry(QRect(origin + twipsPoint(twips), window->size()));
}
