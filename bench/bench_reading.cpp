// A reading on the real program: the splash clicked away, casts and analyses on the main
// window, each timed with the repaint it causes beside a repaint of the whole window
// alone, then every information window opened, one after the other as a user reads them;
// and the peak resident memory of it all against the floor, a bare Qt program showing one
// window with one line of text. Last, for the record, all four information windows open at
// once. Both programs run with the probe (benchprobe.cpp) loaded into them.
//
//   bench_reading [RUNS]     (platform from QT_QPA_PLATFORM: offscreen, or xcb under Xvfb)

#include "probedrun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s, %d runs of each, median\n", platform ? platform : "(default)", runs);

    std::vector<double> programKb, floorKb, programAllKb, castMs, analysisMs, repaintMs;
    double castPaints = 0, analysisPaints = 0, repaintPaints = 0, rounds = 0;
    for (int i = 0; i < runs; ++i) {
        const ProbedRun program(QStringLiteral(SKELVANE_PROGRAM), "reading");
        const ProbedRun floor(QStringLiteral(SKELVANE_FLOOR), "reading");
        for (const ProbedRun *run : {&program, &floor}) {
            if (!run->ok() || run->figure("peak_kb") <= 0 ||
                run->figure("peak_one_at_a_time_kb") <= 0) {
                std::fprintf(stderr, "bench_reading: a run failed: %s\n",
                             qPrintable(run->problem()));
                return 1;
            }
        }
        programKb.push_back(program.figure("peak_one_at_a_time_kb"));
        programAllKb.push_back(program.figure("peak_kb"));
        floorKb.push_back(floor.figure("peak_one_at_a_time_kb"));
        castMs.push_back(program.figure("cast_ns") / 1e6);
        analysisMs.push_back(program.figure("analysis_ns") / 1e6);
        repaintMs.push_back(program.figure("repaint_ns") / 1e6);
        castPaints = program.figures("cast_ns").value(1);
        analysisPaints = program.figures("analysis_ns").value(1);
        repaintPaints = program.figures("repaint_ns").value(1);
        rounds = program.figure("rounds");
    }

    std::printf("on the main window, %.0f rounds a run:\n", rounds);
    std::printf("  cast with its repaint:     %.3f ms (%.1f widgets painted)\n", median(castMs),
                castPaints);
    std::printf("  analysis with its repaint: %.3f ms (%.1f widgets painted)\n", median(analysisMs),
                analysisPaints);
    std::printf("  repaint of the whole window alone: %.3f ms (%.1f widgets painted)\n",
                median(repaintMs), repaintPaints);
    std::printf("  ratio cast / whole repaint: %.2f, analysis / whole repaint: %.2f\n",
                median(castMs) / median(repaintMs), median(analysisMs) / median(repaintMs));
    const double programPeak = median(programKb), floorPeak = median(floorKb);
    std::printf("peak resident memory after a cast, an analysis and every information window, "
                "each closed before the next opens: %.0f kB\n",
                programPeak);
    std::printf("peak resident memory of the floor after its first paint: %.0f kB\n", floorPeak);
    std::printf("ratio skelvane / floor: %.2f (aim: at most 1.15)\n", programPeak / floorPeak);
    std::printf("then with all four information windows open at once: %.0f kB, ratio %.2f\n",
                median(programAllKb), median(programAllKb) / floorPeak);
    return 0;
}
