#pragma once

#include "casting/randomsource.h"
#include "core/displaystate.h"

// The stone areas: a stone's left edge is left + floor(r * width), its top edge
// top + floor(r * height), in twips.
struct StoneArea
{
    int left;
    int width;
    int top;
    int height;
};
const StoneArea &stoneArea(Position position);

// CAST: odds, rating, spread, an emptied blackboard, and each stone laid with its
// face's own picture at a random place in its area. A spread with the blank rune
// twice is cast again.
void castRunes(DisplayState &state, const Catalogue &catalogue, RandomSource &random);
