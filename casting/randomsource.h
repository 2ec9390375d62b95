#pragma once

#include <QtGlobal>

// The random source: numbers r with 0 <= r < 1, single precision, and a reseed that
// mixes the clock into the state without replacing it.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual float next() = 0;

protected:
    RandomSource() = default;

private:
    // A copy would draw the same numbers as its original.
    Q_DISABLE_COPY_MOVE(RandomSource)
};
