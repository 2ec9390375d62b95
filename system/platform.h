#pragma once

#include <QString>

// What the program asks of the operating system itself, written once for Linux
// (platform_linux.cpp) and once for Windows (platform_windows.cpp); the build compiles the
// one for the system it builds for.
namespace Platform {

// The running program's folder as the system knows it; never taken from the environment, the
// command line or the current folder, through which someone else's code could be slipped in.
// Empty when the system cannot tell.
QString programFolder();

// Whether the program chooses Qt's window system itself, between X11 and Wayland
// (shell/platformchoice.h). Windows has one window system, Qt's own choice; there DISPLAY
// may be set all the same (under Wine, or beside an X server) and must not count.
#if defined(Q_OS_WIN)
inline constexpr bool ChoosesWindowSystem = false;
#else
inline constexpr bool ChoosesWindowSystem = true;
#endif

// The print module's file name, in the system's own form for a loadable module.
#if defined(Q_OS_WIN)
inline constexpr char PrintModuleFile[] = "skelvane_print.dll";
#else
inline constexpr char PrintModuleFile[] = "skelvane_print.so";
#endif

// Loads the module at `path`, an absolute path, for the rest of the run, and returns its
// function `entry`, or null when it cannot be loaded or lacks that function. Only that very
// file is loaded, never one of its name found along the system's search path.
void *moduleEntry(const QString &path, const char *entry);

} // namespace Platform
