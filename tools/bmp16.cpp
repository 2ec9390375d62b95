#include "bmp16.h"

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

const std::array<QRgb, 16> &standardPalette16()
{
    static const std::array<QRgb, 16> palette{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return palette;
}

QByteArray encodeBmp16(const QImage &image)
{
    return encodeBmp16(image, standardPalette16());
}

QByteArray encodeBmp16(const QImage &image, const std::array<QRgb, 16> &palette)
{
    const int width = image.width();
    const int height = image.height();
    const int rowBytes = ((width + 7) / 8) * 4; // 4 bits a pixel, rows padded to 32 bits
    const quint32 headerBytes = 14 + 40 + 16 * 4;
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
    put16(out, 4);
    put32(out, 0); // no compression
    put32(out, imageBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (QRgb colour : palette) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append(char(0));
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xff000000u;
            int index = -1;
            for (int i = 0; i < 16; ++i) {
                if (palette[std::size_t(i)] == pixel)
                    index = i;
            }
            if (index < 0)
                return {};
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.append(row);
    }
    return out;
}
