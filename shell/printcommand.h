#pragma once

// PRINT: the reading on the blackboard goes to the system's printer as one page; when the
// printer does not take it, the user is told why and may keep the same page as a PDF file.
// A plain function of the display state and the seams, so that every way it can end is
// tested without a window.

class QWidget;
struct DisplayState;
struct Seams;

// How PRINT ended. The display state is never changed.
enum class PrintOutcome {
    Refused,         // nothing to print: no analysis since start-up, the last cast or CLEAR
    RefusedGuidance, // the last analysis found no spread and wrote the guidance
    Sent,            // the printer took the page
    PdfDeclined,     // the printer failed; the user wanted no PDF file
    DialogCancelled, // the printer failed; the user cancelled the choice of a file
    Saved,           // the printer failed; the page was saved as the chosen PDF file
    WriteFailed,     // the printer failed; the chosen file could not be written (and the user
                     // was told)
};

// Prints the reading of `state`, its message boxes and file dialog over `dialogParent`.
PrintOutcome printReading(const DisplayState &state, const Seams &seams, QWidget *dialogParent);
