#pragma once

// What a screen reader is told of the program's controls. Each control's name is a fact of
// its row in its window's table (controls/controltable.h), set when the window is built and,
// for those that follow the state, each time the state is shown. What is left here is what
// assistive technology is told of each of the program's own kinds of control, and what it
// is not told of at all.

class QWidget;

// Tells the assistive technologies what the program's own kinds of control are:
// - a control made from a table carries its row's role; otherwise a picture (PictureControl)
//   or a drawn rectangle (Shape) is a graphic, a drawn line a separator;
// - a control whose row gives an action (Control::Action) offers Press, which emits the
//   control's own clicked() or doubleClicked() signal, as the mouse does;
// - a decoration, a control never shown and a window's raised edge (DialogFrame) are no
//   child of their window and send no event: a screen reader never learns of them; nor of
//   a covered control (setCovered), while it is covered;
// - a window's announcer (controls/announcer.h) is a notification whose one line, a label,
//   holds the last message.
// Until this is called they are plain panes, and every one of them is reported.
void installAccessibility();

// Covers or uncovers `control` for assistive technology, as something drawn over it hides
// it from the eye or shows it again: while covered it is no child of its window, is not
// showing and offers no action. Each change is announced: the control stops or starts
// showing, and leaves or joins its window's children.
void setCovered(QWidget *control, bool covered);
