#include "controls/programicon.h"

#include "runes/resourcepicture.h"

#include <QCoreApplication>
#include <QPixmap>

QIcon programIcon()
{
    // Decoded once and shared by every window, rather than again for each: its first use
    // lies on the way to the splash window's first paint. It goes with the application
    // object, as a pixmap must not outlive it, and a later one decodes it afresh.
    static QIcon *icon = nullptr;
    if (!icon) {
        // From the decoded picture: a QIcon made from a file name asks every image plugin
        // whether it reads the file (see runes/resourcepicture.h).
        icon = new QIcon(
            QPixmap::fromImage(resourcePicture(QStringLiteral(":/assets/programicon.png"))));
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    return *icon;
}
