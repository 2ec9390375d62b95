#include "casting/odds.h"

#include <cmath>

double drawOddsNumber(RandomSource &random)
{
    random.reseed();
    return std::floor(double(random.next()) * 9999999899.0 + 100.0);
}

QString oddsText(double odds)
{
    return QString::number(qint64(odds)) + QStringLiteral(" : 1");
}

QString rating(double odds)
{
    // Later tests overwrite earlier ones.
    QString title;
    if (odds < 8000000001.0)
        title = Ratings::Blank;
    if (odds > 8000000000.0)
        title = Ratings::VeryGood;
    if (odds < 2000000000.0)
        title = Ratings::Good;
    if (odds < 500.0)
        title = Ratings::Brilliant;
    return title;
}
