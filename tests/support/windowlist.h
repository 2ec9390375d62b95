#pragma once

// The program's windows, one row each, for every test and tool that goes through them all:
//
//   for (const WindowList::Window &window : WindowList::All) ...          // names only
//   WindowList::forEach([](auto window) { decltype(window)::Class::table(); ... });
//
// Each row gives the window's object name (its class's name too) and the item of the casting
// mat's menu that opens it; the mat's handler of that item is the item's name and "_Click"
// (mnuAbout_Click), as every handler is named after what it answers. The classes are declared
// here, not included, so that a tool or the benchmarks' probe can read the names without
// linking the program; whoever uses a class includes its header.

#include <array>
#include <span>
#include <tuple>

class Runcstfrm;
class StarForm6;
class Abtrnfrm;
class Futhrkfrm;
class Runmalfrm;
class Runhlpfrm;

namespace WindowList {

// A window of class `C`.
template <typename C> struct Entry
{
    using Class = C;
    const char *name;
    const char *menuItem; // null: not opened from the mat (the mat itself, the splash)
};

// The main window, the splash, then the information windows in the order of the mat's menus.
inline constexpr std::tuple Entries{
    Entry<Runcstfrm>{"Runcstfrm", nullptr},     Entry<StarForm6>{"StarForm6", nullptr},
    Entry<Abtrnfrm>{"Abtrnfrm", "mnuAbout"},    Entry<Futhrkfrm>{"Futhrkfrm", "mnurnchart"},
    Entry<Runmalfrm>{"Runmalfrm", "MnuRunmal"}, Entry<Runhlpfrm>{"Runhlpfrm", "MnuUsing"},
};

// Calls `f` with each entry in turn, in the list's order.
template <typename F> constexpr void forEach(F &&f)
{
    std::apply([&f](const auto &...entry) { (f(entry), ...); }, Entries);
}

// A row of the list without its class.
struct Window
{
    const char *name;
    const char *menuItem;
};

inline constexpr std::array All = std::apply(
    [](const auto &...entry) {
        return std::array{Window{entry.name, entry.menuItem}...};
    },
    Entries);

// The information windows, each opened by an item of the mat's menus.
inline constexpr std::span<const Window> Information = std::span(All).subspan(2);

} // namespace WindowList
