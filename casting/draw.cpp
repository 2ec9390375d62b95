#include "casting/draw.h"

#include <QtGlobal>

const std::array<InversePair, 16> &inversePairs()
{
    static constexpr std::array<InversePair, 16> pairs{{
        {1, 32},
        {3, 35},
        {4, 34},
        {5, 40},
        {6, 36},
        {7, 33},
        {10, 29},
        {11, 30},
        {12, 41},
        {14, 27},
        {15, 39},
        {16, 26},
        {17, 28},
        {18, 31},
        {20, 38},
        {21, 37},
    }};
    return pairs;
}

Spread drawSpread(RandomSource &random)
{
    Spread spread;
    int candidate = 0;
    // Each upright number comes right after a reseed; the test comes after all four.
    do {
        random.reseed();
        spread.left = randomInteger(random, 25, 1);
        random.reseed();
        spread.centre = randomInteger(random, 25, 1);
        random.reseed();
        spread.right = randomInteger(random, 25, 1);
        random.reseed();
        candidate = randomInteger(random, 16, 26);
    } while (spread.hasRepeat());

    // Move the candidate off any inverted face whose rune lies upright in the spread.
    const quint32 lying = (1u << spread.left) | (1u << spread.centre) | (1u << spread.right);
    int clashes = 0;
    do {
        clashes = 0;
        for (const InversePair &pair : inversePairs()) {
            if (candidate == pair.inverted && (lying >> pair.upright) & 1u) {
                --candidate;
                ++clashes;
            }
        }
    } while (clashes > 0);

    switch (randomInteger(random, 8, 1)) {
    case 1:
        spread.left = candidate;
        break;
    case 2:
        spread.centre = candidate;
        break;
    case 3:
        spread.right = candidate;
        break;
    default:
        break;
    }
    return spread;
}
