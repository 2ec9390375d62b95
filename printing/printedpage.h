#pragma once

// The printed reading. The print command works out the page's lines from the display
// state once, at the moment of printing, and hands them to the printer; the same lines
// go into a PDF file when the printer fails, so both show the same date and time.
//
//   DisplayState + now -> printedPage() -> drawPrintedPage(printer or PDF writer)

#include "printing/printedline.h"

#include <QList>

class QDateTime;
class QLocale;
class QPaintDevice;
class QString;
struct DisplayState;

using PrintedPage = QList<PrintedLine>;

// The name the page carries as a print job and as a PDF document.
extern const char *const PrintedPageTitle;

// The fourteen lines of the page, top to bottom: the heading with the long date, the
// time of printing, the assessed subject, the three rows of the blackboard and the footer.
PrintedPage printedPage(const DisplayState &state, const QDateTime &now, const QLocale &locale);

// Draws the lines one under the other from the top left of the device's printable area,
// in its default font face; a line too wide for the page wraps rather than being cut, and
// one too long for the page shows as many rows as leave room for the lines under it.
// False when painting on the device could not begin or end (for a printer: the job failed).
bool drawPrintedPage(const PrintedPage &page, QPaintDevice &device);

// Writes the page as a one-page PDF file; false when the file cannot be written.
bool writePrintedPagePdf(const PrintedPage &page, const QString &fileName);
