#pragma once

#include "printing/printer.h"

#include <QPrinterInfo>

class CupsApi;

// The system's default printer, reached through Qt's printing on CUPS.
//
// Qt hands the page to CUPS but does not say whether CUPS took it: a queue that rejects
// jobs drops the page while QPainter::end() still succeeds, and a stopped queue holds it
// until someone starts the queue again. So the queue is asked first whether it is stopped,
// and afterwards whether our job is there.
class CupsPrinter : public Printer
{
public:
    // Through the program's own CUPS library, loaded at the first print.
    CupsPrinter();
    // Through the CUPS calls given, which must outlive the printer.
    explicit CupsPrinter(CupsApi &cups);

    // The default printer, and what keeps it from taking a page now, if anything.
    struct Destination
    {
        QPrinterInfo info;
        QString problem;
    };

    Result print(const PrintedPage &page) override;

    // The two steps of print(). The printer can go away between them (its queue deleted,
    // the server stopped); the page then is reported as not taken, like any other failure.
    Destination check() const;
    Result send(const Destination &destination, const PrintedPage &page) const;

private:
    CupsApi &m_cups;
};
