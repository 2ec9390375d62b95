#pragma once

#include "core/displaystate.h"

// A double-click on a stone: the title line shows the stone's position title, then
// the name of the face whose picture it shows, if any; the state marker says "2".
void nameStone(DisplayState &state, const Catalogue &catalogue, Position position);
