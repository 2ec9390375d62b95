#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <array>

// The standard 16-colour palette, black first and white last.
const std::array<QRgb, 16> &standardPalette16();

// Writes an image whose every pixel is a colour of the standard palette as an
// uncompressed 4-bit Windows bitmap, rows bottom-up. Returns an empty array when a
// pixel lies outside the palette.
QByteArray encodeBmp16(const QImage &image);
// The same with a palette of the picture's own 16 colours.
QByteArray encodeBmp16(const QImage &image, const std::array<QRgb, 16> &palette);
