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

void writeOddsText(QString &line, double odds)
{
    char text[32];
    const auto end = std::to_chars(text, text + 24, qint64(odds)).ptr;
    std::memcpy(end, " : 1", 4);
    const auto length = qsizetype(end - text) + 4;
    // Written into the line's own buffer: a line that is not shared keeps its memory
    // from cast to cast.
    line.resize(length);
    QChar *out = line.data();
    for (qsizetype i = 0; i < length; ++i)
        out[i] = QLatin1Char(text[i]);
}

QString oddsText(double odds)
{
    QString line;
    writeOddsText(line, odds);
    return line;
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
