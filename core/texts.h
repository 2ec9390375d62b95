#pragma once

// The fixed texts that one command writes and another compares against: kept here so
// that the writer and the reader cannot drift apart.

#include <QString>

namespace Texts {
// The title line once the mat is cleared or a cast is read.
inline const QString Ready = QStringLiteral("   O.K.  READY");
// The present reading that an analysis writes when no spread lies on the mat.
inline const QString NoReading = QStringLiteral("WITH REGARD TO THE ISSUE IN HAND.");
inline const QString AnalysisComplete = QStringLiteral("ANALYSIS COMPLETE");
} // namespace Texts

// The title line's rating of a cast's odds.
namespace Ratings {
inline const QString Brilliant = QStringLiteral("BRILLIANT");
inline const QString Good = QStringLiteral("GOOD SPREAD");
inline const QString Blank = QStringLiteral("  ");
inline const QString VeryGood = QStringLiteral("VERY GOOD SPREAD");
} // namespace Ratings
