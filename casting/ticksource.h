#pragma once

#include <QtGlobal>

// The clock reading that a reseed mixes into the random source.
class TickSource
{
public:
    virtual ~TickSource() = default;
    virtual quint64 ticks() = 0;

protected:
    TickSource() = default;

private:
    Q_DISABLE_COPY_MOVE(TickSource)
};

// The machine's steady high-resolution clock, in nanoseconds.
class SteadyTicks : public TickSource
{
public:
    quint64 ticks() override;
};
