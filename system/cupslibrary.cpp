#include "system/cupslibrary.h"

#include <QLibrary>

#include <optional>

namespace {

template <typename Function> bool find(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::optional<CupsLibrary> load()
{
    // The same library that Qt's own printing loads for its CUPS support.
    QLibrary library(QStringLiteral("cups"), 2);
    if (!library.load())
        return std::nullopt;
    CupsLibrary cups;
    const bool found = find(library, "cupsGetNamedDest", cups.getNamedDest) &&
                       find(library, "cupsGetOption", cups.getOption) &&
                       find(library, "cupsFreeDests", cups.freeDests) &&
                       find(library, "cupsGetJobs2", cups.getJobs2) &&
                       find(library, "cupsFreeJobs", cups.freeJobs) &&
                       find(library, "cupsLastError", cups.lastError) &&
                       find(library, "cupsLastErrorString", cups.lastErrorString) &&
                       find(library, "cupsCancelJob2", cups.cancelJob2);
    // Never unloaded: the functions stay valid for the rest of the run.
    return found ? std::optional<CupsLibrary>(cups) : std::nullopt;
}

} // namespace

const CupsLibrary *CupsLibrary::get()
{
    static const std::optional<CupsLibrary> loaded = load();
    return loaded ? &*loaded : nullptr;
}
