#pragma once

#include <QImage>
#include <QString>

// Where `scaled` is not `source` scaled pixel for pixel (each pixel the colour of the source
// pixel it lies on, as the program's icons are made): the first pixel that differs, in words;
// empty where every pixel is as it should be.
inline QString pixelForPixelMismatch(const QImage &scaled, const QImage &source)
{
    const QImage image = scaled.convertToFormat(QImage::Format_ARGB32);
    const QImage from = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb expected =
                from.pixel(x * from.width() / image.width(), y * from.height() / image.height());
            if (image.pixel(x, y) != expected)
                return QStringLiteral("pixel %1,%2 is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(image.pixel(x, y), 8, 16)
                    .arg(expected, 8, 16);
        }
    }
    return {};
}
