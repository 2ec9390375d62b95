#pragma once

// The random source: numbers r with 0 <= r < 1, single precision, and a reseed that
// mixes the clock into the state without replacing it.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual float next() = 0;
};
