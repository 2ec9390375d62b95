#pragma once

// Stand-ins for what cannot be taken from the world where the same run must give the
// same result (the tests, and the tools that paint or photograph the windows): a random
// source that gives scripted numbers, a clock reading that ticks on demand, a fixed date.
// Header-only, on the core alone (CMake: skelvane_fakes), so tools need not reach into
// tests/ for them.

#include "casting/randomsource.h"
#include "casting/ticksource.h"
#include "reading/clock.h"

#include <QList>
#include <QString>

// Fake: returns the scripted numbers in order and logs every call ("R" for a
// reseed, "n" for a number). Running dry is a test fault; it is recorded and
// answers 0.
class ScriptedRandom : public RandomSource
{
public:
    explicit ScriptedRandom(QList<float> numbers = {}) : numbers(std::move(numbers)) {}
    void reseed() override { log += QLatin1Char('R'); }
    float next() override
    {
        log += QLatin1Char('n');
        if (numbers.isEmpty()) {
            ranDry = true;
            return 0.0f;
        }
        return numbers.takeFirst();
    }

    QList<float> numbers;
    QString log;
    bool ranDry = false;
};

// The number r that makes floor(r * k) + b give value: the middle of its interval.
inline float numberFor(int value, int k, int b)
{
    return float((value - b + 0.5) / k);
}

// Fake: a clock reading that advances by a fixed step at every look.
class SteppingTicks : public TickSource
{
public:
    explicit SteppingTicks(quint64 start = 1, quint64 step = 1) : m_now(start), m_step(step) {}
    quint64 ticks() override
    {
        const quint64 now = m_now;
        m_now += m_step;
        return now;
    }

private:
    quint64 m_now;
    quint64 m_step;
};

// Fake: the date and time a test sets, written in the locale it sets (the system's unless
// it sets another).
class FixedClock : public Clock
{
public:
    explicit FixedClock(const QDateTime &when = QDateTime(QDate(2026, 12, 17), QTime(10, 30)))
        : when(when)
    {
    }
    QDateTime now() const override { return when; }
    QLocale locale() const override { return region; }
    QDateTime when;
    QLocale region = QLocale::system();
};
