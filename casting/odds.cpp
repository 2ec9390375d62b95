#include "casting/odds.h"

#include <charconv>
#include <cmath>
#include <cstring>

double drawOddsNumber(RandomSource &random)
{
    random.reseed();
    // Never negative, so truncating to an integer is the floor.
    return double(qint64(double(random.next()) * 9999999899.0 + 100.0));
}

QString oddsText(double odds)
{
    // Written once into a buffer: one allocation per cast instead of three.
    char text[32];
    const auto end = std::to_chars(text, text + 24, qint64(odds)).ptr;
    std::memcpy(end, " : 1", 4);
    return QString::fromLatin1(text, int(end - text) + 4);
}

const QString &rating(double odds)
{
    // Later tests overwrite earlier ones; every odds number passes at least one.
    const QString *title = &Ratings::Blank;
    if (odds < 8000000001.0)
        title = &Ratings::Blank;
    if (odds > 8000000000.0)
        title = &Ratings::VeryGood;
    if (odds < 2000000000.0)
        title = &Ratings::Good;
    if (odds < 500.0)
        title = &Ratings::Brilliant;
    return *title;
}
