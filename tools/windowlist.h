#pragma once

// The program's windows, one row each, for every tool, benchmark and test that goes through
// them all:
//
//   for (const WindowList::Window &window : WindowList::All) ...
//
// Each row gives the window's object name (its class's name too) and the item of the casting
// mat's menu that opens it; the mat's handler of that item is the item's name and "_Click"
// (mnuAbout_Click), as every handler is named after what it answers. Names only, so that the
// benchmarks' probe, which is loaded into the floor program as well, reads them without
// linking the program.

#include <array>
#include <span>

namespace WindowList {

struct Window
{
    const char *name;
    const char *menuItem; // null: not opened from the mat (the mat itself, the splash)
};

// The main window, the splash, then the information windows in the order of the mat's menus.
inline constexpr std::array<Window, 6> All{{
    {"Runcstfrm", nullptr},
    {"StarForm6", nullptr},
    {"Abtrnfrm", "mnuAbout"},
    {"Futhrkfrm", "mnurnchart"},
    {"Runmalfrm", "MnuRunmal"},
    {"Runhlpfrm", "MnuUsing"},
}};

// The information windows, each opened by an item of the mat's menus.
inline constexpr std::span<const Window> Information = std::span(All).subspan(2);

} // namespace WindowList
