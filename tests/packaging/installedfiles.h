#pragma once

#include <QStringList>

// The AppStream id, which the launcher, the description and the icon are named after.
inline const QString AppId = QStringLiteral("org.skelvane.Skelvane");

// The sizes of the program's icon in the hicolor theme.
inline const QList<int> IconSizes{16, 32, 48, 64, 128, 256};

// The print module, which the program loads at the first print (SKELVANE_PRINT_MODULE: its
// path under the prefix, as the build installs it).
inline const QString PrintModuleFile = QStringLiteral(SKELVANE_PRINT_MODULE);

// Every file the installation puts under its prefix, and nothing else.
inline QStringList installedFiles()
{
    QStringList files{QStringLiteral("bin/skelvane"),
                      PrintModuleFile,
                      QStringLiteral("share/applications/%1.desktop").arg(AppId),
                      QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId),
                      QStringLiteral("share/man/man1/skelvane.1.gz"),
                      QStringLiteral("share/doc/skelvane/copyright"),
                      QStringLiteral("share/doc/skelvane/changelog.gz")};
    for (int size : IconSizes)
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
    return files;
}
