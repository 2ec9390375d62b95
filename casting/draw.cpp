#include "casting/draw.h"

#include "runes/facetable.h"

#include <QtGlobal>

#include <array>

namespace {

struct InversePair
{
    int upright;
    int inverted;
};

// The runes that have an inverted face, each with it, in rising order of the upright rune,
// taken once from the face table.
const std::array<InversePair, FaceCount - UprightCount> &inversePairs()
{
    static const auto pairs = [] {
        std::array<InversePair, FaceCount - UprightCount> found{};
        std::size_t next = 0;
        for (int upright = 1; upright <= UprightCount; ++upright) {
            if (const auto inverted = facePartner(upright))
                found.at(next++) = {upright, *inverted};
        }
        return found;
    }();
    return pairs;
}

} // namespace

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

    // Move the candidate off any inverted face whose rune lies upright in the spread. The
    // pass tests the runes in rising order, and the order matters: a later rune tests a
    // candidate that an earlier one has lowered.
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
