#include "bmp8.h"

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

QByteArray encodeBmp8(const QImage &image)
{
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() > 256)
        return {};
    const int width = image.width();
    const int height = image.height();
    const int rowBytes = ((width + 3) / 4) * 4; // rows padded to 32 bits
    const quint32 headerBytes = 14 + 40 + 256 * 4;
    const quint32 imageBytes = quint32(rowBytes * height);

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
    put16(out, 8);
    put32(out, 0); // no compression
    put32(out, imageBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0); // all 256 colours of the table are used
    put32(out, 0);
    const QList<QRgb> table = image.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = i < table.size() ? table[i] : qRgb(0, 0, 0);
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append(char(0));
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        const uchar *pixels = image.constScanLine(y);
        for (int x = 0; x < width; ++x)
            row[x] = char(pixels[x]);
        out.append(row);
    }
    return out;
}
