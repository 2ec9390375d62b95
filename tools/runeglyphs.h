#pragma once

#include <QLineF>

#include <map>
#include <vector>

// Each rune letter as strokes in a box 4 units wide and 8 high, y downwards. The
// stone pictures and the Futhark chart draw their letters from these.
using Strokes = std::vector<QLineF>;

const std::map<char32_t, Strokes> &glyphStrokes();
