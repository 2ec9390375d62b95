#pragma once

#include "casting/randomsource.h"

// A random integer from b to b + k - 1, as floor(r * k) + b of one number r.
inline int randomInteger(RandomSource &random, int k, int b)
{
    // In double precision r * k is exact, so r < 1 keeps the result below b + k. The
    // product is never negative, so truncation is the floor.
    return int(double(random.next()) * k) + b;
}

// The three faces of one cast: left, centre, right.
struct Spread
{
    int left = 0;
    int centre = 0;
    int right = 0;
    bool operator==(const Spread &) const = default;
    bool hasRepeat() const { return left == centre || centre == right || left == right; }
};

// Three different upright runes, then perhaps one inverted face in place of one of
// them. The only spread with a repeated face holds the blank rune twice.
Spread drawSpread(RandomSource &random);
