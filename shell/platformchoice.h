#pragma once

// Which of Qt's window systems the program runs on. A Wayland compositor decides where
// every window goes and a client cannot place its own, so the windows that open centred or
// at fixed places open where they belong only on X11. On a Wayland desktop that also offers
// X11 (XWayland: DISPLAY is set) the program takes X11; on Wayland alone it runs natively,
// the compositor placing its windows; what the user has chosen (QT_QPA_PLATFORM, or Qt's
// -platform argument) stands.

#include <QProcessEnvironment>
#include <QStringList>

// The platform to ask Qt for, or an empty string to leave Qt's own choice.
QString chosenPlatform(const QProcessEnvironment &environment, const QStringList &arguments);
