// Makes one size of the program's icon for the desktop's icon theme from the 32 x 32
// picture, pixel for pixel: each pixel takes the colour of the source pixel it lies on,
// so the picture stays as crisp at every size as it is at 32 x 32, with its 16 colours.
// Usage: iconscaler SOURCE.png SIZE OUTPUT.png

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: iconscaler SOURCE.png SIZE OUTPUT.png\n");
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    const int size = std::atoi(argv[2]);
    if (source.isNull() || size <= 0) {
        std::fprintf(stderr, "iconscaler: cannot read %s or size %s\n", argv[1], argv[2]);
        return 1;
    }
    // Kept as colour indexes where the source has them, so the palette carries over.
    const bool indexed = source.format() == QImage::Format_Indexed8;
    const QImage from = indexed ? source : source.convertToFormat(QImage::Format_ARGB32);
    QImage scaled(size, size, from.format());
    scaled.setColorTable(from.colorTable());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int sx = x * from.width() / size;
            const int sy = y * from.height() / size;
            scaled.setPixel(x, y, indexed ? from.pixelIndex(sx, sy) : from.pixel(sx, sy));
        }
    }
    const QString output = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(QFileInfo(output).path());
    if (!scaled.save(output, "PNG")) {
        std::fprintf(stderr, "iconscaler: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
