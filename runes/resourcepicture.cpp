#include "runes/resourcepicture.h"

#include <QImageReader>

QImage resourcePicture(const QString &path)
{
    QImageReader reader(path, path.section(QLatin1Char('.'), -1).toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
