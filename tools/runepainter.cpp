// Paints the rune catalogue's 43 pictures into a folder: face01.bmp to face41.bmp,
// facedown.bmp and startcentre.bmp; and the program's icon, programicon.png.
// Usage: runepainter OUTPUT_FOLDER
//
// Every picture is 64 x 90 pixels in the standard 16 colours: a rough yellow stone
// with an olive rim lying on the mat's dark red, its rune drawn in thick black
// strokes. The output is the same on every run, so a test can compare it with the
// committed files.

#include "bmp16.h"
#include "lcg.h"
#include "runeglyphs.h"
#include "runes/facetable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int Width = 64;
constexpr int Height = 90;
const QColor Mat(128, 0, 0);
const QColor Stone(255, 255, 0);
const QColor Rim(128, 128, 0);

QImage blank()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Mat);
    return image;
}

QPointF glyphPoint(QPointF unit, GlyphTurn turn)
{
    switch (turn) {
    case GlyphTurn::AsWritten:
        break;
    case GlyphTurn::HalfTurn:
        unit = QPointF(4 - unit.x(), 8 - unit.y());
        break;
    case GlyphTurn::MirroredTopToBottom:
        unit = QPointF(unit.x(), 8 - unit.y());
        break;
    }
    return QPointF(20 + unit.x() * 6, 19 + unit.y() * 6.5);
}

QImage paintFace(int face)
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // A rough outline: an oval whose radius wanders a little, differently for each face.
    Lcg random{quint32(face)};
    QPolygonF outline;
    constexpr int corners = 28;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        const double wobble = 1.0 + (random.next() - 0.5) * 0.12;
        outline << QPointF(32 + 27.5 * wobble * std::cos(angle),
                           45 + 40.5 * wobble * std::sin(angle));
    }
    painter.setPen(QPen(Rim, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Stone);
    painter.drawPolygon(outline);

    // Olive speckles give the stone its grain.
    painter.setPen(QPen(Rim, 1));
    for (int i = 0; i < 22; ++i) {
        const double angle = 2 * std::numbers::pi * random.next();
        const double reach = std::sqrt(random.next()) * 0.8;
        painter.drawPoint(
            QPointF(32 + 27.5 * reach * std::cos(angle), 45 + 40.5 * reach * std::sin(angle)));
    }

    const FaceRow &row = faceRow(face);
    if (row.glyph != 0) {
        painter.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QLineF &stroke : glyphStrokes().at(row.glyph))
            painter.drawLine(
                QLineF(glyphPoint(stroke.p1(), row.turn), glyphPoint(stroke.p2(), row.turn)));
    }
    return image;
}

// The mark of an empty place on the mat: a cross one pixel wide.
QImage paintCross(QRgb colour)
{
    QImage image = blank();
    for (int y = 20; y <= 63; ++y)
        image.setPixel(31, y, colour);
    for (int x = 11; x <= 51; ++x)
        image.setPixel(x, 41, colour);
    return image;
}

// The program's icon: a speckled rune stone bearing a black raido, 32 x 32 in the
// standard 16 colours, transparent around the stone.
QImage paintProgramIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Rim, 2));
    painter.setBrush(Stone);
    painter.drawEllipse(QRectF(4, 1, 24, 30));
    Lcg random{99};
    for (int i = 0; i < 26; ++i) {
        const double angle = 2 * std::numbers::pi * random.next();
        const double reach = std::sqrt(random.next()) * 0.85;
        painter.setPen(QPen(i % 3 == 0 ? QColor(128, 128, 128) : Rim, 1));
        painter.drawPoint(
            QPointF(16 + 11 * reach * std::cos(angle), 16 + 14 * reach * std::sin(angle)));
    }
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const QLineF &stroke : glyphStrokes().at(U'\u16B1'))
        painter.drawLine(QLineF(QPointF(11 + stroke.x1() * 2.5, 6 + stroke.y1() * 2.5),
                                QPointF(11 + stroke.x2() * 2.5, 6 + stroke.y2() * 2.5)));
    painter.end();

    QImage indexed(32, 32, QImage::Format_Indexed8);
    QList<QRgb> table(standardPalette16().begin(), standardPalette16().end());
    constexpr int Transparent = 13; // the icon has no magenta: its entry becomes the clear one
    table[Transparent] = qRgba(0, 0, 0, 0);
    indexed.setColorTable(table);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int index = qAlpha(pixel) == 255 ? table.indexOf(pixel) : Transparent;
            indexed.setPixel(x, y, uint(index < 0 ? 0 : index));
        }
    }
    return indexed;
}

bool write(const QDir &folder, const QString &name, const QImage &image)
{
    const QByteArray bytes = encodeBmp16(image);
    QFile file(folder.filePath(name));
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "runepainter: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: runepainter OUTPUT_FOLDER\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    bool ok = true;
    for (int face = 1; face <= FaceCount; ++face)
        ok = write(folder, QStringLiteral("face%1.bmp").arg(face, 2, 10, QLatin1Char('0')),
                   paintFace(face)) &&
             ok;
    ok = write(folder, QStringLiteral("facedown.bmp"), paintCross(qRgb(0, 0, 0))) && ok;
    ok = write(folder, QStringLiteral("startcentre.bmp"), paintCross(qRgb(255, 0, 0))) && ok;
    ok = paintProgramIcon().save(folder.filePath(QStringLiteral("programicon.png"))) && ok;
    return ok ? 0 : 1;
}
