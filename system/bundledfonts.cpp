/*
 * Registers the font files of one folder with Qt for the running process and collects the family
 * names they provide.
 */
#include "system/bundledfonts.h"

#include <QDir>
#include <QFontDatabase>

QStringList loadBundledFonts(const QString &programFolder)
{
    // QDir takes an empty path as the current directory, so without this test the fonts loaded
    // would depend on where the program was started.
    if (programFolder.isEmpty())
        return {};
    const QDir folder(QDir(programFolder).filePath(QStringLiteral("fonts")));
    QStringList families;
    const QStringList files = folder.entryList(
        {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        if (id < 0) {
            qWarning("Skelvane: the face %s could not be loaded", qPrintable(folder.filePath(file)));
            continue;
        }
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            if (!families.contains(family))
                families << family;
        }
    }
    return families;
}
