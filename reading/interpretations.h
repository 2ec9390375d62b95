#pragma once

#include "runes/catalogue.h"

#include <QString>

// The reading text of a face in a position: the right stone tells the present, the
// centre stone the action the runes suggest, the left stone the future.
QString readingText(int face, Position position);
