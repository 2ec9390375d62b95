#pragma once

#include "printing/printer.h"

// The system's default printer, reached through Qt's printing on CUPS.
//
// Qt hands the page to CUPS but does not say whether CUPS took it: a queue that rejects
// jobs drops the page while QPainter::end() still succeeds, and a stopped queue holds it
// until someone starts the queue again. So the queue is asked first whether it is stopped,
// and afterwards whether our job is there.
class CupsPrinter : public Printer
{
public:
    Result print(const PrintedPage &page) override;
};
