#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

// The windows' tables give places in twips; 15 twips make a pixel at 96 dpi.
constexpr int TwipsPerPixel = 15;

inline int pixels(int twips)
{
    return qRound(double(twips) / TwipsPerPixel);
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

inline QPoint twipsPoint(QPoint twips)
{
    return QPoint(pixels(twips.x()), pixels(twips.y()));
}

inline QSize twipsSize(QSize twips)
{
    return QSize(pixels(twips.width()), pixels(twips.height()));
}
