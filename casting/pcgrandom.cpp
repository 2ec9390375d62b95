#include "casting/pcgrandom.h"

namespace {

constexpr quint64 Multiplier = 6364136223846793005ull;
constexpr quint64 Increment = 1442695040888963407ull;

// SplitMix64's finaliser: every input bit reaches every output bit.
quint64 mix(quint64 z)
{
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

} // namespace

PcgRandom::PcgRandom(TickSource &clock, quint64 seed) : m_clock(clock), m_state(mix(seed)) {}

void PcgRandom::reseed()
{
    // Adding the old state before mixing keeps it: equal clock readings give
    // different states whenever the states before them differed, and they always do,
    // because a reseed changes the state too.
    m_state = mix(m_state + mix(m_clock.ticks()));
}

quint32 PcgRandom::step()
{
    const quint64 old = m_state;
    m_state = old * Multiplier + Increment;
    const auto xorshifted = quint32(((old >> 18u) ^ old) >> 27u);
    const auto rotation = quint32(old >> 59u);
    return (xorshifted >> rotation) | (xorshifted << ((32u - rotation) & 31u));
}

float PcgRandom::next()
{
    return float(step() >> 8) * (1.0f / 16777216.0f);
}
