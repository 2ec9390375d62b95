/*
 * Refuses first, prints second and offers the PDF file last, each way out ending in its own
 * PrintOutcome. printReading() asks printRefusal() before it makes a page, so a refused state
 * never reaches the printer. The page is made once and handed on by reference: when the printer
 * does not take it, offerPdfInstead() writes that very page. The boxes and the file dialog open
 * over dialogParent, through the seams.
 */
#include "shell/printcommand.h"

#include "core/displaystate.h"
#include "printing/printedpage.h"
#include "printing/printrefusal.h"
#include "seams/seams.h"

#include <QDir>

namespace {

// The printer failed. The same page, with the same date and time, can still be kept as a file.
PrintOutcome offerPdfInstead(const PrintedPage &page, const QString &problem, const Seams &seams,
                             QWidget *dialogParent)
{
    const QString question = QStringLiteral("The reading could not be printed.\n\n%1\n\n"
                                            "Do you want to save it as a PDF file instead?")
                                 .arg(problem);
    if (!seams.messages.ask(dialogParent, question, QStringLiteral("Skelvane"),
                            MessageBoxes::Icon::Warning))
        return PrintOutcome::PdfDeclined;
    const QString fileName = seams.pdfFiles.askFileName(dialogParent);
    // An empty name is the dialog's cancel: nothing is written and no further box opens.
    if (fileName.isEmpty())
        return PrintOutcome::DialogCancelled;
    if (writePrintedPagePdf(page, fileName))
        return PrintOutcome::Saved;
    // Qt's paths use forward slashes; the user is shown the system's own separators, on Windows
    // backslashes.
    seams.messages.inform(
        dialogParent,
        QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(fileName)),
        QStringLiteral("Skelvane"), MessageBoxes::Icon::Warning);
    return PrintOutcome::WriteFailed;
}

} // namespace

PrintOutcome printReading(const DisplayState &state, const Seams &seams, QWidget *dialogParent)
{
    switch (printRefusal(state)) {
    case PrintRefusal::NothingToPrint:
        seams.messages.inform(dialogParent, QStringLiteral("Nothing to Print."),
                              QStringLiteral("Information"), MessageBoxes::Icon::Information);
        return PrintOutcome::Refused;
    case PrintRefusal::GuidanceStands:
        seams.messages.inform(dialogParent, QStringLiteral("Nothing to Print"),
                              QStringLiteral("Skelvane"), MessageBoxes::Icon::None);
        return PrintOutcome::RefusedGuidance;
    case PrintRefusal::None:
        break;
    }
    // The clock is read once, here: a PDF file saved minutes later still bears the time of the
    // print.
    const PrintedPage page = printedPage(state, seams.clock.now(), seams.clock.locale());
    const Printer::Result printed = seams.printer.print(page);
    if (printed.taken)
        return PrintOutcome::Sent;
    return offerPdfInstead(page, printed.problem, seams, dialogParent);
}
