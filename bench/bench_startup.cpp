// Time from process start to the first window's first paint: skelvane's splash window
// against the floor, a bare Qt program showing one window of the same size with one
// line of text. Both are measured the same way, turn about, in one run: the clock
// starts just before the program is spawned and stops when the probe loaded into it
// sees the window's picture flushed.
//
//   bench_startup [ROUNDS]     (platform from QT_QPA_PLATFORM: offscreen, or xcb under Xvfb)

#include "figures.h"
#include "probedrun.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Startup
{
    double applicationMs = -1; // spawn to the application object's construction
    double exposedMs = -1;     // spawn to the first window's first expose event
    double paintedMs = -1;     // spawn to the first window's picture flushed
    double cpuMs = -1;         // processor time the program used until then
};

Startup startup(const char *program)
{
    const ProbedRun run(QString::fromLocal8Bit(program), "startup");
    const double application = run.figure("application_ns");
    const double exposed = run.figure("exposed_ns");
    const double painted = run.figure("painted_ns");
    if (painted < 0 || application < 0) {
        std::fprintf(stderr, "bench_startup: %s gave no paint (%s)\n", program,
                     qPrintable(run.problem()));
        return {};
    }
    const double spawned = double(run.spawnedNs());
    return {(application - spawned) / 1e6, (exposed - spawned) / 1e6, (painted - spawned) / 1e6,
            run.cpuMs()};
}

struct Series
{
    std::vector<double> application;
    std::vector<double> exposed;
    std::vector<double> painted;

    std::vector<double> cpu;

    void print(const char *what) const
    {
        std::printf("%s\n", what);
        std::printf("  to its first paint: %.1f ms (fastest %.1f), of which to the application "
                    "object %.1f, to the window's expose %.1f\n",
                    median(painted), *std::min_element(painted.begin(), painted.end()),
                    median(application), median(exposed));
        std::printf("  processor time to its first paint: %.1f ms\n", median(cpu));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s, %d rounds, median of each\n", platform ? platform : "(default)",
                rounds);

    // One run of each first, so that both find the libraries and fonts in the page cache.
    startup(SKELVANE_PROGRAM);
    startup(SKELVANE_FLOOR);

    Series program, floor;
    for (int round = 0; round < rounds; ++round) {
        // Turn about, so that neither always runs right after the other.
        const bool programFirst = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isProgram = (turn == 0) == programFirst;
            const Startup measured = startup(isProgram ? SKELVANE_PROGRAM : SKELVANE_FLOOR);
            if (measured.paintedMs < 0)
                return 1;
            Series &series = isProgram ? program : floor;
            series.application.push_back(measured.applicationMs);
            series.exposed.push_back(measured.exposedMs);
            series.cpu.push_back(measured.cpuMs);
            series.painted.push_back(measured.paintedMs);
        }
    }
    program.print("skelvane, from its start to the splash window's first paint");
    floor.print("floor, from its start to its window's first paint");
    std::printf("ratio skelvane / floor: %.2f (aim: at most 1.05); of the fastest runs %.2f; "
                "of processor time %.2f\n",
                median(program.painted) / median(floor.painted),
                *std::min_element(program.painted.begin(), program.painted.end()) /
                    *std::min_element(floor.painted.begin(), floor.painted.end()),
                median(program.cpu) / median(floor.cpu));
    return 0;
}
