#include "controls/fonts.h"

void installFontSubstitutions(const QStringList &broughtFaces)
{
    // Liberation Sans has Arial's metrics; at 11 pixels bold it sets the blackboard's
    // longest texts at about the width their fields are laid out for, and it stays sharp
    // when scaled. osifont is an ISO 3098 lettering face, the look "Technical" had.
    // Runes are in none of these faces. Junicode (fonts-junicode) draws them, through
    // fontconfig's fallback, which reaches it only for characters the faces it ranks first
    // lack. It is not named as a substitute here: a substitute comes before that whole list,
    // and Junicode would take over some hundred characters DejaVu draws now (Greek, Latin
    // Extended-D); a substitute of the default face, an alias, would even become its face.
    QFont::insertSubstitutions(Fonts::SansSerif, QStringList() << QStringLiteral("Liberation Sans")
                                                               << QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitutions(Fonts::Small, QStringList() << QStringLiteral("Liberation Sans")
                                                           << QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitutions(Fonts::Technical, QStringList() << QStringLiteral("osifont")
                                                               << QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitutions(Fonts::Black, QStringList() << QStringLiteral("Liberation Sans")
                                                           << QStringLiteral("DejaVu Sans"));
    // Where the program brought Junicode along, no fontconfig falls back to it: it is named
    // last, after the faces that draw everything else, so that it draws only what they lack.
    for (const QString &face : broughtFaces) {
        if (!face.startsWith(QLatin1String("Junicode")))
            continue;
        for (const QString &family : {Fonts::SansSerif, Fonts::Small, Fonts::Technical, Fonts::Black})
            QFont::insertSubstitution(family, face);
    }
}

QFont designFont(const QString &family, double points, bool bold, bool italic, bool underline)
{
    // The substitution is looked up here rather than left to Qt, which first asks
    // fontconfig whether a family it does not know names another (an alias): a question
    // that would hold up the splash window's first paint.
    QFont font(QFont::substitute(family));
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setWeight(family == Fonts::Black ? QFont::Black : (bold ? QFont::Bold : QFont::Normal));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}
