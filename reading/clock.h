#pragma once

#include <QDateTime>
#include <QLocale>

// Today's date and the time of day, and the locale they are written in, as the analysis
// and the printed page read them.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual QLocale locale() const = 0;

protected:
    // Never copied through the interface, which would slice; a clock of its own kind may be.
    Clock() = default;
    Clock(const Clock &) = default;
    Clock(Clock &&) = default;
    Clock &operator=(const Clock &) = default;
    Clock &operator=(Clock &&) = default;
};

// The system's clock, in the user's locale.
class SystemClock : public Clock
{
public:
    SystemClock() = default;
    Q_DISABLE_COPY_MOVE(SystemClock)
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QLocale locale() const override { return QLocale::system(); }
};
