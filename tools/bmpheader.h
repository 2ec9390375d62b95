#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>

// The file header, the info header and the colour table of an uncompressed Windows
// bitmap stored bottom-up; the rows follow it, each padded to 32 bits.
QByteArray bmpHeader(int width, int height, int bitsPerPixel, const QList<QRgb> &palette);

// Bytes of one stored row of the bitmap.
int bmpRowBytes(int width, int bitsPerPixel);
