// Makes the program's icon in other sizes from the 32 x 32 picture, pixel for pixel: each
// pixel takes the colour of the source pixel it lies on, so the picture stays as crisp at
// every size as it is at 32 x 32, with its 16 colours.
// Usage: iconscaler SOURCE.png SIZE OUTPUT.png   one size, for the desktop's icon theme
//        iconscaler SOURCE.png --ico OUTPUT.ico  the Windows icon, holding every size
//                                                Windows asks for

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

// Smallest first. Where Windows wants a size the file lacks it scales another itself,
// smoothly, which blurs the pixels; these are the sizes it asks for most.
constexpr int WindowsIconSizes[] = {16, 24, 32, 48, 64, 256};

QImage scaled(const QImage &source, int size)
{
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
    return scaled;
}

void appendLittleEndian(QByteArray &bytes, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xffU));
}

// An icon file whose images are PNG data, which Windows reads from Vista on. Windows takes
// such an image only as 32-bit RGBA, so the palette is given up here. Nothing in it depends
// on the time or the machine: the same source gives the same bytes.
QByteArray windowsIcon(const QImage &source)
{
    constexpr int DirectorySize = 6;
    constexpr int EntrySize = 16;
    constexpr int ImageCount = int(std::size(WindowsIconSizes));
    QByteArray directory;
    QByteArray images;
    appendLittleEndian(directory, 0, 2); // reserved
    appendLittleEndian(directory, 1, 2); // an icon, not a cursor
    appendLittleEndian(directory, ImageCount, 2);
    for (const int size : WindowsIconSizes) {
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) ||
            !scaled(source, size).convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
            return {};
        // One byte each: 256 is written as 0.
        appendLittleEndian(directory, size % 256, 1); // width
        appendLittleEndian(directory, size % 256, 1); // height
        appendLittleEndian(directory, 0, 1);          // colours of a palette: none
        appendLittleEndian(directory, 0, 1);          // reserved
        appendLittleEndian(directory, 1, 2);          // planes
        appendLittleEndian(directory, 32, 2);         // bits per pixel
        appendLittleEndian(directory, std::uint32_t(png.size()), 4);
        appendLittleEndian(
            directory, std::uint32_t(DirectorySize + ImageCount * EntrySize + images.size()), 4);
        images += png;
    }
    return directory + images;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: iconscaler SOURCE.png SIZE OUTPUT.png\n"
                             "       iconscaler SOURCE.png --ico OUTPUT.ico\n");
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    const bool ico = qstrcmp(argv[2], "--ico") == 0;
    const int size = ico ? 0 : std::atoi(argv[2]);
    if (source.isNull() || (!ico && size <= 0)) {
        std::fprintf(stderr, "iconscaler: cannot read %s or size %s\n", argv[1], argv[2]);
        return 1;
    }
    const QString output = QString::fromLocal8Bit(argv[3]);
    if (ico) {
        const QByteArray icon = windowsIcon(source);
        if (icon.isEmpty() || !writeFile(output, icon)) {
            std::fprintf(stderr, "iconscaler: cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    QDir().mkpath(QFileInfo(output).path());
    if (!scaled(source, size).save(output, "PNG")) {
        std::fprintf(stderr, "iconscaler: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
