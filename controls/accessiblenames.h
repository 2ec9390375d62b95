#pragma once

// What a screen reader is told of the program's controls. Each control's name is a fact of
// its row in its window's table (controls/controltable.h), set when the window is built and,
// for those that follow the state, each time the state is shown. What is left here is the
// role of each of the program's own kinds of control.

// Tells the assistive technologies what the program's own kinds of control are: a control
// made from a table carries its row's role; otherwise a picture (PictureControl) or a drawn
// rectangle (Shape) is a graphic, a drawn line a separator. Until this is called they are
// plain panes.
void installAccessibility();
