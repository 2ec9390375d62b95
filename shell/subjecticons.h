#pragma once

// The icon bar's subject icons, top to bottom: the control that shows each one, the subject
// a click on it puts in the subject box, and its picture (assets/icon-<picture>.png). The
// main window's rows and its click handler, the icon painter and the tests all read this one
// list. Header-only, so that the painter can take it without the windows.

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstring>

struct SubjectIcon
{
    const char *control;
    const char *subject;
    const char *picture;
};

namespace SubjectIcons {

inline constexpr std::array<SubjectIcon, 11> All{{
    {"Image34", " TARGET ", "target"},
    {"Image31", " LOVE ", "heart"},
    {"Image39", " WORK ", "chart"},
    {"Image32", " MEETING ", "handshake"},
    {"Image37", " TRAVEL ", "airliner"},
    {"Image26", " HOLIDAYS ", "island"},
    {"Image38", " TRANSPORT ", "cars"},
    {"Image35", " STUDY ", "books"},
    {"Image40", " PETS ", "animal"},
    {"Image33", " HABITS ", "nosmoking"},
    {"Image36", " THE UNEXPECTED ", "lightning"},
}};

// The icon that the control called `control` shows. A control that shows none is a
// programming error: it stops the program at once, in every build, naming the control.
inline const SubjectIcon &shownBy(const char *control)
{
    for (const SubjectIcon &icon : All) {
        if (std::strcmp(icon.control, control) == 0)
            return icon;
    }
    qFatal("SubjectIcons::shownBy: %s shows no subject icon", control);
}

// Where a picture ("target") lies among the program's resources.
inline QString resource(const QString &picture)
{
    return QStringLiteral(":/assets/icon-%1.png").arg(picture);
}

} // namespace SubjectIcons
