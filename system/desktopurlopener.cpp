/*
 * Hands the address to Qt's desktop services and returns their answer.
 */
#include "system/desktopurlopener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopUrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
