#pragma once

#include "casting/randomsource.h"
#include "core/texts.h"

#include <QString>

// The odds number of a cast, 100 to 9999999998, drawn after a reseed. It outgrows
// 32 bits, so it is held as a double; every value is integral.
double drawOddsNumber(RandomSource &random);

// "N : 1", the number written in full.
QString oddsText(double odds);
void writeOddsText(QString &line, double odds);

// The title line's rating of the odds number.
const QString &rating(double odds);
