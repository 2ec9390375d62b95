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
    Clock() = default;

private:
    // A copy through the interface would slice.
    Q_DISABLE_COPY_MOVE(Clock)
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
