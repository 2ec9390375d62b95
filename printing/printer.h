#pragma once

#include "printing/printedpage.h"

#include <QString>

// The system's printer, as the print command sees it: one call hands one page to the
// default printer and says whether the printer took it.
class Printer
{
public:
    struct Result
    {
        bool taken = false;
        QString problem; // when not taken: what went wrong, in words for the user
    };

    virtual ~Printer() = default;
    virtual Result print(const PrintedPage &page) = 0;
};
