#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The windows name the faces "MS Sans Serif", "Small Fonts", "Technical" and
// "Arial Black". They are mapped once to Debian's free faces of like size and
// character through Qt's font substitution. `broughtFaces` are the families the program
// loaded from its own folder (Windows, which has none of Debian's faces and no fontconfig).
void installFontSubstitutions(const QStringList &broughtFaces = {});

// A font as a window's table names it (face, points): its point size is taken at
// 96 dots per inch and set in pixels, so every text keeps its size against the controls whatever
// the screen's dpi setting; high-dpi scaling still enlarges both alike.
QFont designFont(const QString &family, double points, bool bold = false, bool italic = false,
                 bool underline = false);

namespace Fonts {
inline const QString SansSerif = QStringLiteral("MS Sans Serif");
inline const QString Small = QStringLiteral("Small Fonts");
inline const QString Technical = QStringLiteral("Technical");
inline const QString Black = QStringLiteral("Arial Black");
} // namespace Fonts
