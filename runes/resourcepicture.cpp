#include "runes/resourcepicture.h"
#include "footprint/footprint.h"
#include "footprint/rawpicture.h"

#include <QImageReader>
#include <QResource>

QImage resourcePicture(const QString &path)
{
    const QByteArray format = path.section(QLatin1Char('.'), -1).toLatin1();
    if (format == "rgb32") {
        const QResource stored(path);
        if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression)
            return {};
        return RawPicture::view(stored.data(), stored.size());
    }
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

void releaseStoredPicture(const QString &path)
{
    const QResource stored(path);
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression)
        return;
    Footprint::releasePages(stored.data(), stored.size());
}
