/*
 * Builds the part of a bitmap that precedes its rows, field by field in little-endian order
 * whatever the host's byte order. The row size computed here also sizes the encoders' rows, so
 * header and data agree.
 */
#include "bmpheader.h"

#include <QtEndian>

namespace {

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

int bmpRowBytes(int width, int bitsPerPixel)
{
    // Rounds the bits up to whole 32-bit units: 365 pixels of 4 bits are 1460 bits, hence 46 units
    // or 184 bytes.
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

QByteArray bmpHeader(int width, int height, int bitsPerPixel, const QList<QRgb> &palette)
{
    // Also the offset of the first row: with 16 colours 14 + 40 + 64 = 118.
    const auto headerBytes = quint32(14 + 40 + 4 * palette.size());
    const auto imageBytes = quint32(bmpRowBytes(width, bitsPerPixel) * height);
    QByteArray out;
    out.reserve(int(headerBytes + imageBytes));
    out.append("BM", 2);
    put32(out, headerBytes + imageBytes);
    put32(out, 0);
    put32(out, headerBytes);
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(height)); // positive: bottom-up
    put16(out, 1);
    put16(out, quint16(bitsPerPixel));
    put32(out, 0); // no compression
    put32(out, imageBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0); // every entry of the colour table is used
    put32(out, 0);
    for (QRgb colour : palette) {
        // The format stores blue first and a zero fourth byte, so the alpha of a colour is
        // dropped.
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append(char(0));
    }
    return out;
}
