#pragma once

#include <QString>

// Who made the program and where it lives on the web, as the information windows
// show it. The address is a setting of the build (SKELVANE_WEB_PAGE).
namespace Credits {
inline const QString Maker = QStringLiteral("Skelvane Works");
inline const QString CopyrightLine =
    QStringLiteral("Copyright \u00A9 Skelvane Works. All rights reserved.");
inline QString webPage()
{
    return QStringLiteral(SKELVANE_WEB_PAGE);
}
} // namespace Credits
