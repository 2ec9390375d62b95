#include "system/platform.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace Platform {

QString programFolder()
{
    // The module file of the process itself, as Windows loaded it.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return QFileInfo(QDir::fromNativeSeparators(QString::fromStdWString(path))).absolutePath();
}

void *moduleEntry(const QString &path, const char *entry)
{
    // A bare name would be looked for along the search path: only a path is taken, made
    // whole (a drive before a path from the root), as the loader wants it.
    if (QDir::isRelativePath(path) && !path.startsWith(QLatin1Char('/')))
        return nullptr;
    // That file alone, and the libraries it needs from its own folder (Qt's, beside the
    // program) and the system's: never from the current folder or along PATH, where a
    // library of the same name could have been planted. Never freed, as what it returns
    // is kept.
    const std::wstring native =
        QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
    HMODULE module = LoadLibraryExW(native.c_str(), nullptr,
                                    LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR |
                                        LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    if (!module)
        return nullptr;
    return reinterpret_cast<void *>(GetProcAddress(module, entry));
}

} // namespace Platform
