#include "runes/resourcepicture.h"
#include "runes/rawpicture.h"

#include <QImageReader>
#include <QResource>

#include <sys/mman.h>
#include <unistd.h>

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
    // Only the pages that hold nothing but the picture's bytes.
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    const auto begin = reinterpret_cast<quintptr>(stored.data());
    const quintptr first = (begin + quintptr(pageSize) - 1) & ~quintptr(pageSize - 1);
    const quintptr end = (begin + quintptr(stored.size())) & ~quintptr(pageSize - 1);
    if (end > first)
        ::madvise(reinterpret_cast<void *>(first), end - first, MADV_DONTNEED);
}
