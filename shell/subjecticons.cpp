/*
 * Loads the picture of each listed subject once, at construction, and afterwards hands out
 * pointers into that store by picture name.
 */
#include "shell/subjecticons.h"

#include "runes/resourcepicture.h"

#include <array>

SubjectIcons::SubjectIcons()
{
    const std::array<const char *, 11> names{"target",   "heart",     "chart",    "handshake",
                                             "airliner", "island",    "cars",     "books",
                                             "animal",   "nosmoking", "lightning"};
    for (const char *name : names) {
        const QString key = QString::fromLatin1(name);
        m_pictures.emplace(key, resourcePicture(resource(key)));
    }
}

const QImage *SubjectIcons::picture(const QString &name) const
{
    const auto found = m_pictures.find(name);
    // An unknown name and a picture that came out null both give nullptr, so one check covers
    // both.
    return found == m_pictures.end() || found->second.isNull() ? nullptr : &found->second;
}

QString SubjectIcons::resource(const QString &name)
{
    return QStringLiteral(":/assets/icon-%1.png").arg(name);
}
