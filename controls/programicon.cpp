#include "controls/programicon.h"

#include "runes/resourcepicture.h"

#include <QPixmap>

QIcon programIcon()
{
    // From the decoded picture: a QIcon made from a file name asks every image plugin
    // whether it reads the file (see runes/resourcepicture.h).
    return QIcon(QPixmap::fromImage(resourcePicture(QStringLiteral(":/assets/programicon.png"))));
}
