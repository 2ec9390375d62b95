#pragma once

#include "core/positions.h"

#include <QString>

// The reading text of a face for the stone at a place: the one of its readings that the
// place gives (readingAt). A number that names no face stops the program, in every build.
QString readingText(int face, Position position);
