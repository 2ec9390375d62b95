#pragma once

#include "printing/printedpage.h"
#include "support/pdftext.h"

#include <QDateTime>

struct DisplayState;

// Compares a PDF file's text, as poppler reads it back, with the page it should show:
// - one page, and the page's non-empty lines in their order (a PDF keeps no blanks, so
//   runs of blanks count as one and leading and trailing blanks as none);
// - font sizes: every line's height in the ratio of the line's point size;
// - blanks: the gap between two words in proportion to the blanks between them, so that
//   "ASSESSMENT -  LOVE" shows two blanks where "ASSESSMENT -" shows one;
// - empty lines: the distance between lines of one size in proportion to the lines they
//   stand apart on the page, empty ones included.
// Returns what differs first, or an empty text when the file shows the page.
QString checkPrintedPdf(const PdfText &pdf, const PrintedPage &page);

// The blackboard as an analysis of a spread leaves it, on the day of SampleMoment, with
// the given subject as the reading assessed it (blanks and all).
DisplayState sampleReading(const QString &assessedSubject = QStringLiteral(" LOVE "));
// A moment to print at: a Wednesday afternoon.
inline const QDateTime SampleMoment(QDate(2026, 6, 3), QTime(14, 5, 9));
