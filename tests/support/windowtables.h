#pragma once

// The control table of each window of the program's list (support/windowlist.h).

#include "controls/controltable.h"
#include "info/abtrnfrm.h"
#include "info/futhrkfrm.h"
#include "info/runhlpfrm.h"
#include "info/runmalfrm.h"
#include "shell/runcstfrm.h"
#include "shell/starform6.h"
#include "support/windowlist.h"

#include <QString>

#include <type_traits>

// The table of the window called `name`; a name not in the list stops the test program.
inline Control::Table windowTable(const QString &name)
{
    Control::Table table;
    bool found = false;
    WindowList::forEach([&](const auto &entry) {
        if (name == QLatin1String(entry.name)) {
            table = std::remove_cvref_t<decltype(entry)>::Class::table();
            found = true;
        }
    });
    if (!found)
        qFatal("the program has no window %s", qPrintable(name));
    return table;
}
