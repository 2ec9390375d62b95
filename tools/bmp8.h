#pragma once

#include <QByteArray>
#include <QImage>

// Writes an 8-bit indexed image as an uncompressed 256-colour Windows bitmap, rows
// bottom-up, with its colour table padded to 256 entries. Returns an empty array
// for an image of another format or with more than 256 colours.
QByteArray encodeBmp8(const QImage &image);
