#pragma once

#include "casting/randomsource.h"
#include "casting/ticksource.h"

#include <QtGlobal>

// The program's random source: a 64-bit PCG generator (XSH RR, 32-bit output).
// A reseed stirs the clock reading into the state instead of replacing it, so the
// numbers drawn after two reseeds within one clock reading still differ.
class PcgRandom : public RandomSource
{
public:
    explicit PcgRandom(TickSource &clock, quint64 seed = 0x853c49e6748fea9bull);

    void reseed() override;
    // 24 random bits as a float: 0 <= r < 1, every value exactly representable.
    float next() override;

private:
    quint32 step();

    TickSource &m_clock;
    quint64 m_state;
};
