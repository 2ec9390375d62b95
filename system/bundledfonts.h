#pragma once

#include <QString>
#include <QStringList>

// The faces the program brings along, in the folder "fonts" beside it: the Windows build
// carries Debian's free faces that the windows are set in, which Windows does not have.
// Loaded for this run only, nothing is installed. Returns the families loaded; none where
// there is no such folder (on Linux the system's own faces are used).
QStringList loadBundledFonts(const QString &programFolder);
