#pragma once

#include "support/fakes.h"

// The numbers of one whole cast that lays the given faces: the odds number r, one
// draw attempt with three uprights and the inverted candidate, the selector, and the
// six place numbers.
inline QList<float> castScript(float oddsR, int left, int centre, int right, int candidate,
                               int selector, float place = 0.5f)
{
    return {oddsR,
            numberFor(left, 25, 1),
            numberFor(centre, 25, 1),
            numberFor(right, 25, 1),
            numberFor(candidate, 16, 26),
            numberFor(selector, 8, 1),
            place,
            place,
            place,
            place,
            place,
            place};
}
