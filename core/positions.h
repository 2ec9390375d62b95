#pragma once

// The three places on the casting mat and what each stands for in a reading: the left
// stone the future, the centre stone the action required, the right stone the present
// situation. This is written once, in the table of positions.cpp; the analysis, the
// interpretations, the title line and the screen reader all read it from there, so that
// none of them can come to say something else of a place.

#include "runes/catalogue.h"

#include <QPoint>
#include <QSize>
#include <QString>

// The three readings a face has, one for each place: what is happening now, what the
// runes suggest doing, and what may come of it.
enum class Reading { Present, Action, Future };

// Which of a face's readings the stone at a place gives.
Reading readingAt(Position position);

// The blackboard's heading over the reading of the stone at a place: "IN THE FUTURE",
// "THE RUNES SUGGEST", "CURRENTLY".
QString readingHeading(Position position);

// The title line's words for a place, which a double-click on its stone writes: "THE
// FUTURE", "ACTION REQUIRED", "PRESENT SITUATION".
QString positionTitle(Position position);

// The stone at a place as a screen reader announces it, after its face ("FEHU, left stone,
// the future"): "left stone, the future", "centre stone, action required", "right stone,
// the present situation". The face comes first, as it is what changes: a braille display
// of 32 cells shows it whole.
QString stoneDescription(Position position);

// Where the stone at a place lies when the program starts: its left and top edges, in twips
// on the casting mat. This is their one home: the display state starts the stones here, and
// the main window's rows for the stones (shell/runcstfrmtable.cpp) give these places.
QPoint stoneStartPlace(Position position);

// A stone's size on the mat, in twips: the size of every face's picture.
inline constexpr QSize StoneSize{960, 1350};
