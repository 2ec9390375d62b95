#pragma once

#include "printing/printedpage.h"

#include <QString>
#include <QtGlobal>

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

protected:
    Printer() = default;

private:
    // A copy would share the device, or the loaded module, of its original.
    Q_DISABLE_COPY_MOVE(Printer)
};
