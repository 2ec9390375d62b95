/*
 * Draws single emoji as pictures, sharing one family name between the font that paints them and
 * the check that it is installed.
 */
#include "emojifont.h"

#include <QFontDatabase>
#include <QFontMetricsF>

namespace {
QString family()
{
    return QStringLiteral("Noto Color Emoji");
}
}

QFont emojiFont(int pixelSize)
{
    QFont font(family());
    font.setPixelSize(pixelSize);
    return font;
}

bool emojiFontInstalled()
{
    return QFontDatabase::families().contains(family());
}

void drawEmoji(QPainter &painter, const QString &emoji, int pixelSize, QPointF centre)
{
    const QFont font = emojiFont(pixelSize);
    painter.setFont(font);
    // Twice the pixel size each way, so that a glyph wider than its nominal size still has room
    // around the point: size 31 at (16, 16) gives a box from -15 to 47.
    const QRectF box(centre.x() - pixelSize, centre.y() - pixelSize, 2.0 * pixelSize,
                     2.0 * pixelSize);
    painter.drawText(box, Qt::AlignCenter, emoji);
}

void useOffscreenPlatformUnlessSet()
{
    // Has to run before the application object is made, because Qt picks its platform then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
