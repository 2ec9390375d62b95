#pragma once

// The outside world reaches the windows through these few interfaces, one header each.
// main.cpp builds the real ones once; tests hand in their own. Every seam is a reference,
// so a window is never handed a missing one, and none can be copied, so no window works on
// a copy that has drifted from what main.cpp or a test holds.

#include "casting/randomsource.h" // RandomSource: the numbers a cast draws
#include "printing/printer.h"     // Printer: the system's default printer
#include "reading/clock.h"        // Clock: today's date, the time and the user's locale
#include "seams/messageboxes.h"   // MessageBoxes: the modal message boxes
#include "seams/pdffiledialog.h"  // PdfFileDialog: where to save the reading as a PDF file
#include "seams/urlopener.h"      // UrlOpener: the system's open action for a web address

struct Seams
{
    MessageBoxes &messages;
    RandomSource &random;
    Clock &clock;
    UrlOpener &urlOpener;
    Printer &printer;
    PdfFileDialog &pdfFiles;
};
