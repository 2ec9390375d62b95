/*
 * Packs a picture into a 4-bit bitmap: bmpHeader supplies all that precedes the rows, then each
 * pixel is looked up in the palette and its index stored as half a byte. One pixel without a match
 * discards the whole result.
 */
#include "bmp16.h"

#include "bmpheader.h"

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
    const int rowBytes = bmpRowBytes(width, 4);
    QByteArray out = bmpHeader(width, height, 4, QList<QRgb>(palette.begin(), palette.end()));
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            // Forced opaque, since qRgb gives the palette opaque entries and the comparison
            // includes alpha.
            const QRgb pixel = image.pixel(x, y) | 0xff000000u;
            int index = -1;
            // The search runs on after a match, so of duplicate colours the highest index wins.
            for (int i = 0; i < 16; ++i) {
                if (palette[std::size_t(i)] == pixel)
                    index = i;
            }
            if (index < 0)
                return {};
            // The left pixel takes the high half: indices 4 and 11 become 0x4B.
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.append(row);
    }
    return out;
}
