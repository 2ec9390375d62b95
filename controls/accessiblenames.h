#pragma once

// What a screen reader says of each control of the program's windows: the names are kept
// here, in one place. The fixed ones are set once, when a window is made (nameControls);
// those of the casting mat that follow its state (the stones, the title, message and odds
// lines, the hidden fields) are set again at each render of the mat from the functions
// below. Names say what a control is; a text field's text is its value, read after it.

#include "core/displaystate.h"

#include <QString>

class QWidget;

// Tells the assistive technologies what the program's own kinds of control are: a
// picture (PictureControl) or a drawn rectangle (Shape) is a graphic, a drawn line a
// separator. Until this is called they are plain panes.
void installAccessibility();

// Gives each control of `window` that the table names for it its accessible name, found
// by the window's and the control's objectName.
void nameControls(QWidget *window);

// Names the casting mat's controls that follow its state, on the mat `mat` (the main
// window's central widget): each stone by its position and face ("Left stone, the future:
// FEHU"), and the title, message and odds lines and the hidden fields by what they are and
// what they say ("Probability: 1 IN 45", "Message line, empty").
void nameStateControls(QWidget *mat, const DisplayState &state, const Catalogue &catalogue);
