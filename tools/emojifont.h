#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>

// The colour emoji face that some of our pictures are drawn from (Debian's
// fonts-noto-color-emoji). Qt draws its pictures in colour only when the family is
// named outright.
QFont emojiFont(int pixelSize);

// Whether the face is installed; without it Qt would fall back silently to another.
bool emojiFontInstalled();

// Draws one emoji picture centred on a point.
void drawEmoji(QPainter &painter, const QString &emoji, int pixelSize, QPointF centre);

// Lets a painter program run without a display.
void useOffscreenPlatformUnlessSet();
