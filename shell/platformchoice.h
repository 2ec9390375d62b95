#pragma once

// Which of Qt's window systems the program runs on. A Wayland compositor decides where
// every window goes and a client cannot place its own, so the windows that open centred or
// at fixed places open where they belong only on X11. On a Wayland desktop that also offers
// X11 (XWayland: DISPLAY is set) the program takes X11, which keeps those places, except on
// KDE Plasma: there kwin draws X11 windows scaled up, blurred, on a high-DPI screen unless
// the user has set XWayland's own scale, while Wayland windows are sharp at any scale. So on
// Plasma the program takes Wayland, and X11 where Qt's Wayland platform is not installed.
// (GNOME gives X11 programs its scale as their resolution, and they are drawn sharp.) On
// Wayland alone the program runs natively, the compositor placing its windows. What the
// user has chosen (QT_QPA_PLATFORM, or Qt's -platform argument) stands.

#include <QProcessEnvironment>
#include <QStringList>

// The platform to ask Qt for (one name, or Qt's list of names to try in turn, "wayland;xcb"),
// or an empty string to leave Qt's own choice.
QString chosenPlatform(const QProcessEnvironment &environment, const QStringList &arguments);
