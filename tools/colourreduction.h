#pragma once

#include <QImage>

// Reduces a picture to an indexed one of at most `colours` entries. The palette is
// chosen from the picture itself (median cut, then a few rounds of moving each colour
// to the mean of the pixels it stands for), and every pixel takes its nearest entry,
// without dithering: small pictures stay clean and the result is the same on every run.
//
// With `transparentEntry`, pixels less than half opaque take entry 0, which is fully
// transparent, and the other pixels count as opaque; the remaining entries hold the
// chosen colours.
QImage reduceColours(const QImage &picture, int colours, bool transparentEntry);
