#include "system/platform.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace Platform {

QString programFolder()
{
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
}

void *moduleEntry(const QString &path, const char *entry)
{
    // A bare name would be looked for along the library path, and "./name" opened from the
    // current folder: only an absolute path is taken.
    if (!QFileInfo(path).isAbsolute())
        return nullptr;
    // Every symbol is resolved now, so that a broken module fails here rather than in the
    // middle of a print; never unloaded, as what it returns is kept.
    QLibrary library(path);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    return reinterpret_cast<void *>(library.resolve(entry));
}

} // namespace Platform
