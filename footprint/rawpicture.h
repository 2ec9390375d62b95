#pragma once

#include "footprint/rawpictureformat.h"

#include <QImage>

#include <cstring>

// A picture stored as the screen's own pixels, shown where it lies without being decoded: the
// splash picture, drawn at start-up, where decoding it and converting its palette as it is
// drawn would hold up the first paint (footprint/footprint.h, 3). The build makes it from the
// bitmap (tools/rawpicture.cpp); its layout is in footprint/rawpictureformat.h.
namespace RawPicture {

// The picture that `bytes` hold, showing them in place, or a copy of them should they lie
// where 32-bit pixels cannot be read; a null picture if they hold none.
inline QImage view(const uchar *bytes, qsizetype size)
{
    if (!bytes || size < HeaderSize || std::memcmp(bytes, Magic, sizeof Magic) != 0)
        return {};
    quint32 dimensions[2];
    std::memcpy(dimensions, bytes + sizeof Magic, sizeof dimensions);
    const qsizetype width = dimensions[0];
    const qsizetype height = dimensions[1];
    if (width == 0 || height == 0 || width > 32767 || height > 32767 ||
        size - HeaderSize != width * height * 4)
        return {};
    const uchar *pixels = bytes + HeaderSize;
    QImage shown(pixels, int(width), int(height), int(width * 4), QImage::Format_RGB32);
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        return shown.copy();
    return shown;
}

} // namespace RawPicture
