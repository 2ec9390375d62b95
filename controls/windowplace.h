#pragma once

#include <QPointer>

class QPoint;
class QWidget;

// Where the windows open, on the screen of the window's owner (the primary screen for a
// window without one). Both place the window's client area (its geometry); the window
// system adds its frame, if it has one, around it, so a title bar lies above the place.
// Call them before the window is shown.

// Centred: the client area's centre on the centre of the screen's available area (the
// screen without its panels and task bars).
void centreOnScreen(QWidget *window);
// At a fixed place of the screen, given in twips from its top-left corner.
void placeOnScreen(QWidget *window, QPoint twips);

// Shows a window that is made when asked for (an information window), making it first if
// it is not open; one that is open is only brought to the front. A window closed but not
// yet deleted counts as gone.
template <typename Window, typename Make> void showOnce(QPointer<Window> &window, Make make)
{
    if (!window || window->isHidden()) {
        window = make();
        window->show();
    } else {
        window->raise();
    }
    window->activateWindow();
}
