#pragma once

class QPoint;
class QWidget;

// Where the information windows open. Both place the window's client area; the
// window system adds its frame around it.
void centreOnScreen(QWidget *window);
// At a fixed place of the screen, given in twips from its top-left corner.
void placeOnScreen(QWidget *window, QPoint twips);
