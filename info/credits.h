#pragma once

#include <QString>

// Who made the program and where it lives on the web, as the information windows
// show it.
namespace Credits {
inline const QString Maker = QStringLiteral("Skelvane Works");
inline const QString CopyrightLine =
    QStringLiteral("Copyright \u00A9 Skelvane Works. All rights reserved.");
} // namespace Credits
