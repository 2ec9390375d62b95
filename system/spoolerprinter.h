#pragma once

#include "printing/printer.h"

class SpoolerApi;

// The system's default printer on Windows, reached through its print spooler, with the same
// words for each failure as the printer on CUPS uses. A paused printer would hold the page
// until someone resumes it, long after the user was told it printed: so it is asked first.
class SpoolerPrinter : public Printer
{
public:
    // Through the spooler given, which must outlive the printer.
    explicit SpoolerPrinter(SpoolerApi &spooler);

    Result print(const PrintedPage &page) override;

private:
    SpoolerApi &m_spooler;
};
