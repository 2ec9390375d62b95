// Paints the Futhark chart, futharkchart.bmp, into a folder.
// Usage: chartpainter OUTPUT_FOLDER
//
// A 365 x 242 picture in 16 colours of its own: a dark red rug with a thin light
// border, bearing the 24 letters of the Futhark as yellow rune stones in three rows of
// eight, on a pale, lightly speckled ground; at the lower right the word "Futhark"
// between two twigs. Each stone lies under the chart window's hot spot for its
// letter. The output is the same on every run, so a test can compare it with the
// committed file.

#include "bmp16.h"
#include "controls/twips.h"
#include "info/chartspots.h"
#include "lcg.h"
#include "paintedfolder.h"
#include "runeglyphs.h"
#include "runes/facetable.h"
#include "speckledstone.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <numbers>

namespace {

constexpr int Width = 365;
constexpr int Height = 242;

const QColor Black(0, 0, 0);
const QColor Rug(191, 0, 0);
const QColor RugWeave(128, 0, 0);
const QColor RugBorder(255, 224, 160);
const QColor Stone(255, 255, 0);
const QColor StoneRim(128, 128, 0);
const QColor StoneGrain(192, 192, 0);
const QColor Ground(255, 255, 224);
const QColor Speckle(232, 232, 200);
const QColor DarkSpeckle(208, 208, 176);
const QColor Twig(128, 64, 0);
const QColor Leaf(0, 128, 0);
const QColor LightLeaf(96, 160, 64);
const QColor Fringe(224, 192, 128);
const QColor Grey(128, 128, 128);
const QColor White(255, 255, 255);

const std::array<QRgb, 16> &chartPalette()
{
    static const std::array<QRgb, 16> palette{
        Black.rgb(),     Rug.rgb(),         RugWeave.rgb(),   RugBorder.rgb(),
        Stone.rgb(),     StoneRim.rgb(),    StoneGrain.rgb(), Ground.rgb(),
        Speckle.rgb(),   DarkSpeckle.rgb(), Twig.rgb(),       Leaf.rgb(),
        LightLeaf.rgb(), Fringe.rgb(),      Grey.rgb(),       White.rgb(),
    };
    return palette;
}

// The rug's edges, inclusive.
constexpr int RugLeft = 4;
constexpr int RugTop = 4;
constexpr int RugRight = 307;
constexpr int RugBottom = 176;

void paintGround(QPainter &painter, Lcg &random)
{
    painter.fillRect(0, 0, Width, Height, Ground);
    for (int i = 0; i < 900; ++i) {
        const int x = int(random.next() * Width);
        const int y = int(random.next() * Height);
        painter.setPen(i % 4 == 0 ? DarkSpeckle : Speckle);
        painter.drawPoint(x, y);
    }
}

void paintRug(QPainter &painter, Lcg &random)
{
    const QRect rug(QPoint(RugLeft, RugTop), QPoint(RugRight, RugBottom));
    painter.fillRect(rug, Rug);
    // The weave: short darker threads scattered over the pile.
    painter.setPen(RugWeave);
    for (int i = 0; i < 700; ++i) {
        const int x = RugLeft + 3 + int(random.next() * (rug.width() - 7));
        const int y = RugTop + 3 + int(random.next() * (rug.height() - 7));
        painter.drawLine(x, y, x + 1, y);
    }
    // A band of small diamonds just inside the border.
    painter.setPen(RugWeave);
    for (int x = RugLeft + 6; x + 4 <= RugRight - 5; x += 6) {
        for (int y : {RugTop + 4, RugBottom - 8}) {
            const QPolygon diamond(
                {QPoint(x + 2, y), QPoint(x + 4, y + 2), QPoint(x + 2, y + 4), QPoint(x, y + 2)});
            painter.drawPolygon(diamond);
        }
    }
    // The thin light border, and the rug's dark edge outside it.
    painter.setPen(RugWeave);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rug.adjusted(0, 0, -1, -1));
    painter.setPen(RugBorder);
    painter.drawRect(rug.adjusted(2, 2, -3, -3));
    // Tassels on the short sides, inside the rug's own columns.
    painter.setPen(Fringe);
    for (int y = RugTop + 4; y <= RugBottom - 4; y += 4) {
        painter.drawPoint(RugLeft + 1, y);
        painter.drawPoint(RugRight - 1, y);
    }
}

void paintStone(QPainter &painter, const QRect &place, char32_t glyph, Lcg &random)
{
    const QPointF centre = QRectF(place).center();
    // A rough stone casting its shadow on the rug, down and right.
    SpeckledStone stone;
    stone.centre = centre;
    stone.radii = QSizeF(place.width() / 2.0 - 2.5, place.height() / 2.0 - 3.5);
    stone.corners = 22;
    stone.wobble = 0.14;
    stone.rim = QPen(StoneRim, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    stone.body = Stone;
    stone.shadow = RugWeave;
    stone.shadowOffset = QPointF(2, 2);
    stone.grains = 12;
    stone.grainRadii = stone.radii;
    stone.grainReach = 0.75;
    stone.grain = StoneGrain;
    paintSpeckledStone(painter, stone, random);
    // The letter, 13 x 26 pixels, in black.
    constexpr double scale = 3.25;
    const QPointF origin = centre - QPointF(2 * scale, 4 * scale);
    painter.setPen(QPen(Black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const QLineF &stroke : glyphStrokes().at(glyph))
        painter.drawLine(QLineF(origin + stroke.p1() * scale, origin + stroke.p2() * scale));
}

// "Futhark" in a plain hand, as strokes in boxes 10 units high, y downwards.
struct Letter
{
    double width;
    std::vector<std::vector<QPointF>> strokes;
};

const std::array<Letter, 7> &lettering()
{
    static const std::array<Letter, 7> letters{{
        {5, {{{0, 0}, {0, 10}}, {{0, 0}, {5, 0}}, {{0, 4.8}, {4, 4.8}}}},          // F
        {4, {{{0, 4}, {0, 9}, {1, 10}, {3, 10}, {4, 9}}, {{4, 4}, {4, 10}}}},      // u
        {3.5, {{{1.5, 1}, {1.5, 9}, {2.5, 10}, {3.5, 10}}, {{0, 4}, {3.5, 4}}}},   // t
        {4, {{{0, 0}, {0, 10}}, {{0, 6}, {1, 4.5}, {3, 4.5}, {4, 5.5}, {4, 10}}}}, // h
        {4,
         {{{4, 4.5}, {4, 10}},
          {{4, 6}, {3, 4.5}, {1, 4.5}, {0, 6}, {0, 8.5}, {1, 10}, {3, 10}, {4, 8.5}}}}, // a
        {3.5, {{{0, 4.5}, {0, 10}}, {{0, 6.5}, {1.5, 4.5}, {3.5, 4.5}}}},               // r
        {4, {{{0, 0}, {0, 10}}, {{3.5, 4}, {0, 7.5}}, {{1.2, 6.4}, {3.8, 10}}}},        // k
    }};
    return letters;
}

constexpr double LetterScale = 2.6;
constexpr double LetterGap = 1.8;

double wordWidth()
{
    double units = 0;
    for (const Letter &letter : lettering())
        units += letter.width + LetterGap;
    return (units - LetterGap) * LetterScale;
}

void paintWord(QPainter &painter, QPointF topLeft)
{
    painter.setPen(QPen(Black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    double x = topLeft.x();
    for (const Letter &letter : lettering()) {
        for (const auto &stroke : letter.strokes) {
            for (std::size_t i = 1; i < stroke.size(); ++i)
                painter.drawLine(QPointF(x, topLeft.y()) + stroke[i - 1] * LetterScale,
                                 QPointF(x, topLeft.y()) + stroke[i] * LetterScale);
        }
        x += (letter.width + LetterGap) * LetterScale;
    }
}

// A twig: a gently bent stem with leaves in pairs. Direction +1 grows to the right.
void paintTwig(QPainter &painter, QPointF root, int direction)
{
    constexpr int length = 30;
    auto stem = [&](int i) {
        return QPointF(root.x() + direction * i,
                       root.y() - 3 * std::sin(i * std::numbers::pi / length));
    };
    for (int i = 6; i < length; i += 8) {
        const QPointF at = stem(i);
        painter.setPen(QPen(Twig, 1));
        painter.drawLine(at, at + QPointF(direction * 3, -4));
        painter.drawLine(at, at + QPointF(direction * 3, 4));
        painter.setPen(Qt::NoPen);
        painter.setBrush(LightLeaf);
        painter.drawEllipse(QRectF(at + QPointF(direction * 4 - 2.5, -8), QSizeF(5, 5)));
        painter.setBrush(Leaf);
        painter.drawEllipse(QRectF(at + QPointF(direction * 4 - 2.5, 3), QSizeF(5, 5)));
    }
    painter.setPen(QPen(Twig, 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i <= length; ++i)
        painter.drawLine(stem(i - 1), stem(i));
    // A bud at the tip.
    painter.setPen(QPen(Leaf, 1));
    painter.setBrush(LightLeaf);
    painter.drawEllipse(QRectF(stem(length) + QPointF(direction * 2 - 2, -2), QSizeF(4, 4)));
}

QImage paintChart()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    Lcg random{2024};
    paintGround(painter, random);
    paintRug(painter, random);

    // Each stone under its hot spot: the picture lies 2 pixels up and left of the
    // window's corner, so window places move 2 pixels right and down.
    const QPoint shift = -twipsPoint({ChartPictureLeft, ChartPictureTop});
    const auto &entries = chartEntries();
    for (std::size_t i = 0; i < chartSpots.size(); ++i) {
        const ChartSpot &spot = chartSpots[i];
        const QRect place =
            twipsRect(spot.left, spot.top, ChartSpotWidth, ChartSpotHeight).translated(shift);
        paintStone(painter, place, faceRow(entries[i].face).glyph, random);
    }

    const double width = wordWidth();
    const QPointF word(268 - width / 2, 200);
    paintWord(painter, word);
    const double middle = word.y() + 6 * LetterScale;
    paintTwig(painter, QPointF(word.x() - 5, middle), -1);
    paintTwig(painter, QPointF(word.x() + width + 5, middle), +1);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    PaintedFolder folder("chartpainter", argc, argv);
    if (!folder.ready())
        return folder.status();
    folder.write(QStringLiteral("futharkchart.bmp"), encodeBmp16(paintChart(), chartPalette()));
    return folder.status();
}
