/*
 * Supplies steady clock counts, which never run backwards, for reseeding.
 */
#include "casting/ticksource.h"

#include <chrono>

quint64 SteadyTicks::ticks()
{
    return quint64(std::chrono::steady_clock::now().time_since_epoch().count());
}
