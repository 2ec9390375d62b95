#pragma once

// The monkey's input: what it sends to the windows, and how, as the window system sends
// it. The actions that choose at random what to send (clicks, keys, typing, pastes,
// ticks, closing and switching windows, answers to the boxes that wait) are the Monkey's
// own, in monkeyinput.cpp; the helpers they share are here.

#include <QList>
#include <QString>
#include <Qt>

#include <span>

class QObject;
class QWidget;
class QWindow;

struct KeyPress
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

// Every shortcut of the program (the first ProgramShortcuts keys), the keys that work its
// buttons and menus, the line editing keys, and some that nothing should answer.
std::span<const KeyPress> monkeyKeys();
constexpr int ProgramShortcuts = 21;

// A key pressed and released with its modifiers, as a keyboard sends them to a window.
void sendKeyClick(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers);

// Types the text key by key; a pair of surrogates goes in one key, as an input method
// sends an emoji.
void typeInto(QWindow *window, const QString &text);

// Runs what the last input set going: queued calls and deletions.
void settle();

// The top-level windows shown on the screen, tooltips left out.
QList<QWidget *> shownWindows();

// An object's name for the trace: its objectName, else its class.
QString nameOf(const QObject *object);
