// A reading on the real program: the splash clicked away, casts and analyses on the main
// window, each timed with the repaint it causes beside a repaint of the whole window
// alone, then every information window opened, one after the other as a user reads them,
// and last all four at once. The peak resident memory of it all is held against the
// floor, a bare Qt program (floorwindow --five) that shows the same five windows, at the
// same sizes and with the same frames, each with one line of text, opened in the same
// order by the same handlers, each window's line set in the face of that window's text.
// For the record, the same floor in Qt's default face alone, and the floor of one bare
// window. Every program runs with the probe (benchprobe.cpp) loaded into it, turn about.
//
//   bench_reading [RUNS]     (platform from QT_QPA_PLATFORM: offscreen, or xcb under Xvfb)

#include "figures.h"
#include "probedrun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct Peaks
{
    std::vector<double> main, oneAtATime, allAtOnce;
};

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s, %d runs of each, median\n", platform ? platform : "(default)", runs);

    Peaks program, floor;
    std::vector<double> oneWindowKb, defaultFaceKb, ratios, ratiosAll, ratiosDefaultFace, castMs,
        analysisMs, repaintMs;
    double castPaints = 0, analysisPaints = 0, repaintPaints = 0, rounds = 0;
    for (int i = 0; i < runs; ++i) {
        // Turn about, so that neither always runs right after the other.
        std::optional<ProbedRun> programRun, floorRun;
        if (i % 2 == 0)
            programRun.emplace(QStringLiteral(SKELVANE_PROGRAM), "reading");
        floorRun.emplace(QStringLiteral(SKELVANE_FLOOR), "reading",
                         QStringList{QStringLiteral("--five")});
        if (i % 2 != 0)
            programRun.emplace(QStringLiteral(SKELVANE_PROGRAM), "reading");
        const ProbedRun defaultFace(QStringLiteral(SKELVANE_FLOOR), "reading",
                                    QStringList{QStringLiteral("--five"),
                                                QStringLiteral("--default-face")});
        const ProbedRun oneWindow(QStringLiteral(SKELVANE_FLOOR), "reading");
        for (const ProbedRun *run : std::initializer_list<const ProbedRun *>{
                 &*programRun, &*floorRun, &defaultFace, &oneWindow}) {
            if (!run->ok() || run->figure("peak_kb") <= 0 ||
                run->figure("peak_one_at_a_time_kb") <= 0) {
                std::fprintf(stderr, "bench_reading: a run failed: %s\n",
                             qPrintable(run->problem()));
                return 1;
            }
        }
        for (auto [run, peaks] : {std::pair{&*programRun, &program}, {&*floorRun, &floor}}) {
            peaks->main.push_back(run->figure("peak_main_kb"));
            peaks->oneAtATime.push_back(run->figure("peak_one_at_a_time_kb"));
            peaks->allAtOnce.push_back(run->figure("peak_kb"));
        }
        ratios.push_back(program.oneAtATime.back() / floor.oneAtATime.back());
        ratiosAll.push_back(program.allAtOnce.back() / floor.allAtOnce.back());
        defaultFaceKb.push_back(defaultFace.figure("peak_one_at_a_time_kb"));
        ratiosDefaultFace.push_back(program.oneAtATime.back() / defaultFaceKb.back());
        oneWindowKb.push_back(oneWindow.figure("peak_one_at_a_time_kb"));
        castMs.push_back(programRun->figure("cast_ns") / 1e6);
        analysisMs.push_back(programRun->figure("analysis_ns") / 1e6);
        repaintMs.push_back(programRun->figure("repaint_ns") / 1e6);
        castPaints = programRun->figures("cast_ns").value(1);
        analysisPaints = programRun->figures("analysis_ns").value(1);
        repaintPaints = programRun->figures("repaint_ns").value(1);
        rounds = programRun->figure("rounds");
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
    std::printf("peak resident memory, skelvane against the five-window floor:\n");
    std::printf("  the main window shown, after the casts:          %6.0f kB  %6.0f kB\n",
                median(program.main), median(floor.main));
    std::printf("  then every information window, one at a time:   %6.0f kB  %6.0f kB\n",
                median(program.oneAtATime), median(floor.oneAtATime));
    std::printf("ratio skelvane / five-window floor: %.3f (aim: at most 1.05; median of the "
                "runs' ratios)\n",
                median(ratios));
    std::printf("then all four information windows open at once: %.0f kB against %.0f kB, "
                "ratio %.2f\n",
                median(program.allAtOnce), median(floor.allAtOnce), median(ratiosAll));
    std::printf("for the record, the five-window floor in Qt's default face alone: %.0f kB, "
                "ratio %.2f\n",
                median(defaultFaceKb), median(ratiosDefaultFace));
    std::printf("for the record, a bare Qt program showing one window: %.0f kB, ratio skelvane / "
                "it %.2f\n",
                median(oneWindowKb), median(program.oneAtATime) / median(oneWindowKb));
    return 0;
}
