#pragma once

// The control table of each window of the program's list (tools/windowlist.h).

#include "controls/controltable.h"
#include "info/abtrnfrm.h"
#include "info/futhrkfrm.h"
#include "info/runhlpfrm.h"
#include "info/runmalfrm.h"
#include "shell/runcstfrm.h"
#include "shell/starform6.h"
#include "tools/windowlist.h"

#include <QString>

#include <array>
#include <string_view>

struct WindowTable
{
    const char *name;
    Control::Table (*table)();
};

// In the order of the list.
inline constexpr std::array<WindowTable, 6> WindowTables{{
    {"Runcstfrm", &Runcstfrm::table},
    {"StarForm6", &StarForm6::table},
    {"Abtrnfrm", &Abtrnfrm::table},
    {"Futhrkfrm", &Futhrkfrm::table},
    {"Runmalfrm", &Runmalfrm::table},
    {"Runhlpfrm", &Runhlpfrm::table},
}};

constexpr bool tablesFollowTheList()
{
    if (WindowTables.size() != WindowList::All.size())
        return false;
    for (std::size_t i = 0; i < WindowTables.size(); ++i) {
        if (std::string_view(WindowTables[i].name) != std::string_view(WindowList::All[i].name))
            return false;
    }
    return true;
}
static_assert(tablesFollowTheList(), "a window of tools/windowlist.h without its table here");

// The table of the window called `name`; a name not in the list stops the test program.
inline Control::Table windowTable(const QString &name)
{
    for (const WindowTable &window : WindowTables) {
        if (name == QLatin1String(window.name))
            return window.table();
    }
    qFatal("the program has no window %s", qPrintable(name));
}
