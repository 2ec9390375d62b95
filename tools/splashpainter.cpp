// Paints the splash picture, splash.bmp, into a folder.
// Usage: splashpainter OUTPUT_FOLDER
//
// 451 x 451 pixels in 256 colours of its own, written as an 8-bit Windows bitmap:
// on a dark red ground the title SKELVANE in large yellow and green lettering over
// an orange sun, a two-line slogan in white capitals, a lit candle and three rune
// stones lying on a red mat, leaves in the corners and a scroll along the foot with
// a line of small print. The version label of the splash window stands just right
// of the title's last letter, so the title ends at x = 388 with its foot near the
// label's. Candle and leaves come from Debian's colour emoji face; the text is set
// in DejaVu (fonts-dejavu-core). The output is the same on every run with the same
// faces, so a test can compare it with the committed file.

#include "colourreduction.h"
#include "emojifont.h"
#include "paintedfolder.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int Size = 451;
const QColor Ground(104, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor Green(0, 150, 0);
const QColor DarkGreen(0, 70, 0);
const QColor MatRed(196, 16, 16);
const QColor Stone(238, 220, 80);
const QColor Rim(128, 128, 0);
const QColor Ink(70, 40, 10);

// The box the title fills: it ends just left of the version label (x 393 to 417,
// y 112 to 132) and stands on the label's foot.
const QRectF TitleBox(30, 70, 357, 62);

QFont face(const QString &family, int pixelSize, QFont::Weight weight)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

void paintGround(QPainter &painter)
{
    QRadialGradient glow(QPointF(225, 200), 330);
    glow.setColorAt(0, Ground.lighter(135));
    glow.setColorAt(1, Ground.darker(160));
    painter.fillRect(QRect(0, 0, Size, Size), glow);
}

void paintSun(QPainter &painter)
{
    const QPointF centre(214, 98);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 96, 0));
    constexpr int Rays = 16;
    for (int i = 0; i < Rays; ++i) {
        const double angle = 2 * std::numbers::pi * i / Rays;
        const double half = std::numbers::pi / Rays * 0.45;
        const double reach = i % 2 == 0 ? 96 : 82;
        QPolygonF ray;
        ray << centre + QPointF(60 * std::cos(angle - half), 60 * std::sin(angle - half))
            << centre + QPointF(reach * std::cos(angle), reach * std::sin(angle))
            << centre + QPointF(60 * std::cos(angle + half), 60 * std::sin(angle + half));
        painter.drawPolygon(ray);
    }
    QRadialGradient body(centre, 70, centre - QPointF(18, 18));
    body.setColorAt(0, QColor(255, 214, 90));
    body.setColorAt(0.7, QColor(255, 150, 20));
    body.setColorAt(1, QColor(240, 110, 0));
    painter.setBrush(body);
    painter.drawEllipse(centre, 70, 70);
}

void paintTitle(QPainter &painter)
{
    QPainterPath title;
    title.addText(0, 0, face(QStringLiteral("DejaVu Serif"), 100, QFont::Bold),
                  QStringLiteral("SKELVANE"));
    const QRectF bounds = title.boundingRect();
    QTransform fit;
    fit.translate(TitleBox.left(), TitleBox.top());
    fit.scale(TitleBox.width() / bounds.width(), TitleBox.height() / bounds.height());
    fit.translate(-bounds.left(), -bounds.top());
    title = fit.map(title);

    painter.setBrush(DarkGreen);
    painter.setPen(QPen(DarkGreen, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(title.translated(3, 3));
    QLinearGradient gold(0, TitleBox.top(), 0, TitleBox.bottom());
    gold.setColorAt(0, QColor(255, 255, 170));
    gold.setColorAt(0.45, Yellow);
    gold.setColorAt(1, QColor(240, 200, 0));
    painter.setBrush(gold);
    painter.setPen(QPen(Green, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(title);
}

void paintSlogan(QPainter &painter)
{
    painter.setPen(Qt::white);
    painter.setFont(face(QStringLiteral("DejaVu Sans"), 17, QFont::Bold));
    painter.drawText(QRectF(0, 150, Size, 24), Qt::AlignCenter,
                     QStringLiteral("LET THE STONES SPEAK"));
    painter.drawText(QRectF(0, 174, Size, 24), Qt::AlignCenter,
                     QStringLiteral("AND YOUR PATH WILL SHOW"));
}

void paintMat(QPainter &painter)
{
    QPolygonF mat;
    mat << QPointF(150, 232) << QPointF(396, 232) << QPointF(420, 362) << QPointF(126, 362);
    painter.setPen(QPen(QColor(120, 0, 0), 2));
    QLinearGradient cloth(0, 232, 0, 362);
    cloth.setColorAt(0, MatRed.darker(120));
    cloth.setColorAt(1, MatRed);
    painter.setBrush(cloth);
    painter.drawPolygon(mat);
    QPolygonF border;
    border << QPointF(160, 240) << QPointF(386, 240) << QPointF(408, 354) << QPointF(138, 354);
    painter.setPen(QPen(QColor(230, 180, 40), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(border);
    // Fringes along both short ends.
    painter.setPen(QPen(QColor(230, 180, 40), 1));
    for (int i = 0; i <= 16; ++i) {
        const double t = i / 16.0;
        const QPointF left = mat[0] + (mat[3] - mat[0]) * t;
        const QPointF right = mat[1] + (mat[2] - mat[1]) * t;
        painter.drawLine(left, left - QPointF(7, 0));
        painter.drawLine(right, right + QPointF(7, 0));
    }
}

// A rune as strokes in a box 4 wide and 8 high, y downwards.
using Strokes = std::vector<QLineF>;

void paintStone(QPainter &painter, const QRectF &place, const Strokes &rune, double tilt)
{
    painter.save();
    painter.translate(place.center());
    painter.rotate(tilt);
    const QRectF body(-place.width() / 2, -place.height() / 2, place.width(), place.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 0, 0, 150));
    painter.drawEllipse(body.translated(4, 5));
    QRadialGradient shine(QPointF(0, 0), place.width() * 0.7,
                          QPointF(-place.width() / 5, -place.height() / 4));
    shine.setColorAt(0, Stone.lighter(115));
    shine.setColorAt(1, Stone.darker(115));
    painter.setPen(QPen(Rim, 3));
    painter.setBrush(shine);
    painter.drawEllipse(body);
    painter.setPen(QPen(Qt::black, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double unit = place.height() / 13;
    const QPointF origin(-2 * unit, -4 * unit);
    for (const QLineF &stroke : rune)
        painter.drawLine(origin + stroke.p1() * unit, origin + stroke.p2() * unit);
    painter.restore();
}

void paintStones(QPainter &painter)
{
    const Strokes fehu{{1, 0, 1, 8}, {1, 3, 3.2, 0.8}, {1, 5.6, 3.2, 3.4}};
    const Strokes gebo{{0.4, 1, 3.6, 7}, {3.6, 1, 0.4, 7}};
    const Strokes raido{{1, 0, 1, 8}, {1, 0.2, 3.2, 2}, {3.2, 2, 1, 3.8}, {1, 3.8, 3.3, 8}};
    paintStone(painter, QRectF(172, 258, 52, 72), fehu, -12);
    paintStone(painter, QRectF(248, 250, 52, 72), gebo, 4);
    paintStone(painter, QRectF(324, 262, 52, 72), raido, 15);
}

void paintScroll(QPainter &painter)
{
    const QRectF sheet(46, 396, 359, 34);
    QLinearGradient paper(0, sheet.top(), 0, sheet.bottom());
    paper.setColorAt(0, QColor(246, 230, 186));
    paper.setColorAt(1, QColor(222, 196, 140));
    painter.setPen(QPen(QColor(150, 110, 60), 1));
    painter.setBrush(paper);
    painter.drawRect(sheet);
    for (const double x : {sheet.left() - 10, sheet.right() - 4}) {
        const QRectF roll(x, sheet.top() - 6, 14, sheet.height() + 12);
        QLinearGradient round(roll.left(), 0, roll.right(), 0);
        round.setColorAt(0, QColor(170, 120, 60));
        round.setColorAt(0.4, QColor(250, 226, 170));
        round.setColorAt(1, QColor(150, 100, 50));
        painter.setBrush(round);
        painter.drawRoundedRect(roll, 6, 6);
    }
    painter.setPen(Ink);
    painter.setFont(face(QStringLiteral("DejaVu Sans"), 10, QFont::Normal));
    painter.drawText(
        sheet, Qt::AlignCenter,
        QStringLiteral("For reflection and entertainment. The runes advise; you decide."));
}

void paintEmoji(QPainter &painter, const char *emoji, int pixelSize, QPointF centre, double turn)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(turn);
    drawEmoji(painter, QString::fromUtf8(emoji), pixelSize, QPointF(0, 0));
    painter.restore();
}

QImage paintSplash()
{
    QImage image(Size, Size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintGround(painter);
    // Leaves in the corners, under everything else.
    paintEmoji(painter, "\U0001F342", 64, QPointF(30, 30), -20);
    paintEmoji(painter, "\U0001F341", 58, QPointF(428, 26), 25);
    paintEmoji(painter, "\U0001F33F", 60, QPointF(26, 420), 200);
    paintEmoji(painter, "\U0001F33F", 60, QPointF(426, 420), 120);
    paintSun(painter);
    paintTitle(painter);
    paintSlogan(painter);
    paintMat(painter);
    paintStones(painter);
    paintEmoji(painter, "\U0001F56F\uFE0F", 136, QPointF(62, 292), 0);
    paintScroll(painter);
    painter.end();
    return reduceColours(image, 256, false);
}

bool facesInstalled()
{
    bool ok = emojiFontInstalled();
    for (const char *family : {"DejaVu Serif", "DejaVu Sans"})
        ok = QFontInfo(face(QString::fromLatin1(family), 20, QFont::Bold)).family() ==
                 QLatin1String(family) &&
             ok;
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenPlatformUnlessSet();
    QGuiApplication app(argc, argv);
    PaintedFolder folder("splashpainter", argc, argv);
    if (!folder.ready())
        return folder.status();
    if (!facesInstalled()) {
        folder.fail(QStringLiteral("a face is missing; install the Debian packages "
                                   "fonts-noto-color-emoji and fonts-dejavu-core"));
        return folder.status();
    }
    folder.save(QStringLiteral("splash.bmp"), paintSplash(), "BMP");
    return folder.status();
}
