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
#include "paintedfolder.h"
#include "runeglyphs.h"
#include "runes/facetable.h"
#include "speckledstone.h"

#include <QCoreApplication>
#include <QLineF>
#include <QPainter>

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

    // A rough outline, differently rough for each face, and olive speckles for the grain.
    Lcg random{quint32(face)};
    SpeckledStone stone;
    stone.centre = QPointF(32, 45);
    stone.radii = QSizeF(27.5, 40.5);
    stone.corners = 28;
    stone.wobble = 0.12;
    stone.rim = QPen(Rim, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    stone.body = Stone;
    stone.grains = 22;
    stone.grainRadii = stone.radii;
    stone.grainReach = 0.8;
    stone.grain = Rim;
    paintSpeckledStone(painter, stone, random);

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
    Lcg random{99};
    SpeckledStone stone;
    stone.centre = QPointF(16, 16);
    stone.radii = QSizeF(12, 15);
    stone.rim = QPen(Rim, 2);
    stone.body = Stone;
    stone.grains = 26;
    stone.grainRadii = QSizeF(11, 14);
    stone.grainReach = 0.85;
    stone.grain = Rim;
    stone.thirdGrain = QColor(128, 128, 128);
    paintSpeckledStone(painter, stone, random);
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    PaintedFolder folder("runepainter", argc, argv);
    if (!folder.ready())
        return folder.status();
    for (int face = 1; face <= FaceCount; ++face)
        folder.write(QStringLiteral("face%1.bmp").arg(face, 2, 10, QLatin1Char('0')),
                     encodeBmp16(paintFace(face)));
    folder.write(QStringLiteral("facedown.bmp"), encodeBmp16(paintCross(qRgb(0, 0, 0))));
    folder.write(QStringLiteral("startcentre.bmp"), encodeBmp16(paintCross(qRgb(255, 0, 0))));
    folder.save(QStringLiteral("programicon.png"), paintProgramIcon(), "PNG");
    return folder.status();
}
