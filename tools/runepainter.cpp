// Paints the rune catalogue's 43 pictures into a folder: face01.bmp to face41.bmp,
// facedown.bmp and startcentre.bmp; and the program's icon, programicon.png.
// Usage: runepainter OUTPUT_FOLDER
//
// Every picture is 64 x 90 pixels in the standard 16 colours: a rough yellow stone
// with an olive rim lying on the mat's dark red, its rune drawn in thick black
// strokes. The output is the same on every run, so a test can compare it with the
// committed files.

#include "bmp16.h"
#include "runes/facetable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <vector>

namespace {

constexpr int Width = 64;
constexpr int Height = 90;
const QColor Mat(128, 0, 0);
const QColor Stone(255, 255, 0);
const QColor Rim(128, 128, 0);

// Each rune letter as strokes in a box 4 units wide and 8 high, y downwards.
using Strokes = std::vector<QLineF>;

Strokes polyline(std::initializer_list<QPointF> points)
{
    Strokes strokes;
    const QPointF *previous = nullptr;
    for (const QPointF &point : points) {
        if (previous)
            strokes.emplace_back(*previous, point);
        previous = &point;
    }
    return strokes;
}

Strokes join(std::initializer_list<Strokes> parts)
{
    Strokes all;
    for (const Strokes &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::map<char32_t, Strokes> &glyphStrokes()
{
    static const std::map<char32_t, Strokes> glyphs{
        // fehu: a stave with two branches rising to the right
        {U'\u16A0', join({polyline({{1, 0}, {1, 8}}), polyline({{1, 3}, {3.2, 0.8}}),
                          polyline({{1, 5.6}, {3.2, 3.4}})})},
        // uruz
        {U'\u16A2', polyline({{0.6, 8}, {0.6, 0}, {3.4, 2.4}, {3.4, 8}})},
        // thurisaz
        {U'\u16A6', join({polyline({{1, 0}, {1, 8}}), polyline({{1, 2.4}, {3.2, 4}, {1, 5.6}})})},
        // ansuz: two branches falling to the right
        {U'\u16A8', join({polyline({{1, 0}, {1, 8}}), polyline({{1, 0.6}, {3.2, 2.8}}),
                          polyline({{1, 3.2}, {3.2, 5.4}})})},
        // raido
        {U'\u16B1',
         join({polyline({{1, 0}, {1, 8}}), polyline({{1, 0.2}, {3.2, 2}, {1, 3.8}, {3.3, 8}})})},
        // kaunaz: opens to the right
        {U'\u16B2', polyline({{3.2, 1.2}, {0.8, 4}, {3.2, 6.8}})},
        // gebo
        {U'\u16B7', join({polyline({{0.4, 1}, {3.6, 7}}), polyline({{3.6, 1}, {0.4, 7}})})},
        // wunjo: the flag at the top right
        {U'\u16B9', join({polyline({{1, 0}, {1, 8}}), polyline({{1, 0.2}, {3.2, 1.9}, {1, 3.6}})})},
        // hagalaz
        {U'\u16BA', join({polyline({{0.5, 0}, {0.5, 8}}), polyline({{3.5, 0}, {3.5, 8}}),
                          polyline({{0.5, 2.6}, {3.5, 5.4}})})},
        // naudiz: the cross stroke falls from left to right
        {U'\u16BE', join({polyline({{2, 0}, {2, 8}}), polyline({{0.6, 2.6}, {3.4, 5.4}})})},
        // isa
        {U'\u16C1', polyline({{2, 0}, {2, 8}})},
        // jera
        {U'\u16C3', join({polyline({{1.8, 1.2}, {0.3, 3.2}, {1.8, 5.2}}),
                          polyline({{2.2, 2.8}, {3.7, 4.8}, {2.2, 6.8}})})},
        // eihwaz
        {U'\u16C7', join({polyline({{2, 0}, {2, 8}}), polyline({{2, 0.2}, {3.4, 1.6}}),
                          polyline({{2, 7.8}, {0.6, 6.4}})})},
        // perth
        {U'\u16C8',
         join({polyline({{0.6, 0}, {0.6, 8}}), polyline({{0.6, 0.2}, {3.4, 2.2}, {3.4, 3.2}}),
               polyline({{0.6, 7.8}, {3.4, 5.8}, {3.4, 4.8}})})},
        // algiz
        {U'\u16C9', join({polyline({{2, 0}, {2, 8}}), polyline({{0.4, 0.8}, {2, 3}, {3.6, 0.8}})})},
        // sowilo
        {U'\u16CA', polyline({{3.2, 0.4}, {0.8, 3}, {3.2, 5}, {0.8, 7.6}})},
        // tiwaz
        {U'\u16CF', join({polyline({{2, 0}, {2, 8}}), polyline({{0.3, 2}, {2, 0.1}, {3.7, 2}})})},
        // berkano
        {U'\u16D2', join({polyline({{0.8, 0}, {0.8, 8}}),
                          polyline({{0.8, 0.1}, {3.2, 2}, {0.8, 4}, {3.2, 6}, {0.8, 7.9}})})},
        // ehwaz
        {U'\u16D6', join({polyline({{0.5, 8}, {0.5, 0.4}, {2, 2.6}, {3.5, 0.4}, {3.5, 8}})})},
        // mannaz
        {U'\u16D7', join({polyline({{0.5, 0}, {0.5, 8}}), polyline({{3.5, 0}, {3.5, 8}}),
                          polyline({{0.5, 0.3}, {3.5, 3.5}}), polyline({{3.5, 0.3}, {0.5, 3.5}})})},
        // laguz
        {U'\u16DA', join({polyline({{1.2, 0}, {1.2, 8}}), polyline({{1.2, 0.1}, {3.2, 2.2}})})},
        // ingwaz
        {U'\u16DD', polyline({{2, 1}, {3.6, 4}, {2, 7}, {0.4, 4}, {2, 1}})},
        // dagaz
        {U'\u16DE', join({polyline({{0.4, 1}, {0.4, 7}}), polyline({{3.6, 1}, {3.6, 7}}),
                          polyline({{0.4, 1}, {3.6, 7}}), polyline({{3.6, 1}, {0.4, 7}})})},
        // othala
        {U'\u16DF', join({polyline({{2, 0.4}, {3.5, 3}, {0.4, 7.8}}),
                          polyline({{2, 0.4}, {0.5, 3}, {3.6, 7.8}})})},
    };
    return glyphs;
}

// A small generator of our own, so the stones come out the same everywhere.
class Lcg
{
public:
    explicit Lcg(quint32 seed) : m_state(seed * 2654435761u + 12345u) {}
    double next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return double(m_state >> 8) / double(1u << 24);
    }

private:
    quint32 m_state;
};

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
