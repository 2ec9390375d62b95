#pragma once

// What the benchmark's driver and the probe in the measured program share: one clock, so
// that the spawn's time and the probe's times can be subtracted; and how runs are summed up.

#include <QtGlobal>

#include <algorithm>
#include <ctime>
#include <vector>

// CLOCK_MONOTONIC, ns: the same in every process of the machine.
inline qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
