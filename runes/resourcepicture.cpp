/*
 * Fetches a picture from the program's resources, with the path's suffix deciding how: rgb32
 * pixels are viewed where they are stored, while other formats are decoded by QImageReader. A
 * missing or unreadable picture stops the program, so callers need not test the result for null.
 */
#include "runes/resourcepicture.h"
#include "footprint/footprint.h"
#include "footprint/rawpicture.h"

#include <QImageReader>
#include <QResource>

QImage resourcePicture(const QString &path)
{
    const QResource stored(path);
    if (!stored.isValid())
        qFatal("resourcePicture: no picture %s among the resources", qPrintable(path));
    const QByteArray format = path.section(QLatin1Char('.'), -1).toLatin1();
    if (format == "rgb32") {
        if (stored.compressionAlgorithm() != QResource::NoCompression)
            qFatal("resourcePicture: the picture %s is packed, so its pixels cannot be shown "
                   "where they lie",
                   qPrintable(path));
        QImage picture = RawPicture::view(stored.data(), stored.size());
        if (picture.isNull())
            qFatal("resourcePicture: the picture %s is not stored as the screen's pixels",
                   qPrintable(path));
        return picture;
    }
    QImageReader reader(path, format);
    // With detection off, a file whose content does not match its suffix fails here instead of
    // being read as another format.
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    if (picture.isNull())
        qFatal("resourcePicture: the picture %s cannot be read: %s", qPrintable(path),
               qPrintable(reader.errorString()));
    return picture;
}

void releaseStoredPicture(const QString &path)
{
    const QResource stored(path);
    if (!stored.isValid())
        qFatal("releaseStoredPicture: no picture %s among the resources", qPrintable(path));
    // resourcePicture() never shows a packed picture from its stored bytes, so such a path is
    // passed over.
    if (stored.compressionAlgorithm() != QResource::NoCompression)
        return;
    Footprint::releasePages(stored.data(), stored.size());
}
