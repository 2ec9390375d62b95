#pragma once

#include "core/displaystate.h"
#include "core/texts.h"

#include <QDate>
#include <QLocale>

// " DATE " and the date in the locale's short format: what an analysis leaves in
// the title line.
QString dateLine(const QDate &date, const QLocale &locale);

// ANALYSIS: the headings, each stone's reading, the opening sentence chosen from the
// state marker and the title line (or guidance when no spread lies on the mat), the
// date line, and the subject moved into the assessed subject.
void analyse(DisplayState &state, const Catalogue &catalogue, const QDate &today,
             const QLocale &locale);
