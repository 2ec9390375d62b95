#include "shell/platformchoice.h"

QString chosenPlatform(const QProcessEnvironment &environment, const QStringList &arguments)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            return {};
    }
    if (!environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return QStringLiteral("xcb");
    // Qt would try X11 first where the session does not say it is Wayland's.
    if (!environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return QStringLiteral("wayland");
    return {};
}
