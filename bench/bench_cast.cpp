// Casts per second of the cast command on the display state, against its floor: the
// reseeds and numbers that the same casts consume, drawn alone from the same source.

#include "casting/cast.h"
#include "casting/pcgrandom.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>

namespace {

// Counts what the casts ask of the source, so the floor can ask the same.
class CountingRandom : public RandomSource
{
public:
    explicit CountingRandom(RandomSource &inner) : m_inner(inner) {}
    void reseed() override
    {
        ++reseeds;
        m_inner.reseed();
    }
    float next() override
    {
        ++numbers;
        return m_inner.next();
    }
    long long reseeds = 0;
    long long numbers = 0;

private:
    RandomSource &m_inner;
};

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const int casts = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    const Catalogue catalogue;
    SteadyTicks ticks;

    // What the casts consume.
    PcgRandom counted(ticks, 1);
    CountingRandom counter(counted);
    DisplayState state = DisplayState::startUp(catalogue);
    for (int i = 0; i < casts; ++i)
        castRunes(state, catalogue, counter);

    double bestCast = 1e9, bestFloor = 1e9;
    float sink = 0;
    for (int round = 0; round < 5; ++round) {
        PcgRandom random(ticks, 2);
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < casts; ++i)
            castRunes(state, catalogue, random);
        bestCast = std::min(bestCast, seconds(std::chrono::steady_clock::now() - start));

        PcgRandom floorSource(ticks, 2);
        // Through the interface, as the cast calls it, not inlined into this loop.
        RandomSource *volatile floorPointer = &floorSource;
        RandomSource &floor = *floorPointer;
        // Reseeds and numbers interleaved as a cast asks for them: mostly in pairs.
        const long long pairs = counter.reseeds;
        const long long singles = counter.numbers - counter.reseeds;
        start = std::chrono::steady_clock::now();
        for (long long i = 0; i < pairs; ++i) {
            floor.reseed();
            sink += floor.next();
        }
        for (long long i = 0; i < singles; ++i)
            sink += floor.next();
        bestFloor = std::min(bestFloor, seconds(std::chrono::steady_clock::now() - start));
    }

    std::printf("casts: %d; per cast %.2f reseeds and %.2f numbers\n", casts, double(counter.reseeds) / casts,
                double(counter.numbers) / casts);
    std::printf("cast on the display state: %.0f casts/s\n", casts / bestCast);
    std::printf("floor (its reseeds and numbers alone): %.0f casts/s\n", casts / bestFloor);
    std::printf("ratio cast / floor: %.2f (aim: at most 1.5)\n", bestCast / bestFloor);
    return sink < 0 ? 1 : 0;
}
