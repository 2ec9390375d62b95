#include "shell/platformchoice.h"

namespace {

// XDG_CURRENT_DESKTOP is a list of names, most specific first: "KDE", "ubuntu:GNOME".
bool onPlasma(const QProcessEnvironment &environment)
{
    const QStringList desktops =
        environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(QLatin1Char(':'));
    return desktops.contains(QLatin1String("KDE"), Qt::CaseInsensitive);
}

} // namespace

QString chosenPlatform(const QProcessEnvironment &environment, const QStringList &arguments)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            return {};
    }
    const bool x11 = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (x11 && wayland && onPlasma(environment))
        return QStringLiteral("wayland;xcb");
    if (x11)
        return QStringLiteral("xcb");
    // Qt would try X11 first where the session does not say it is Wayland's.
    if (wayland)
        return QStringLiteral("wayland");
    return {};
}
