#pragma once

#include "printing/printer.h"

#include <QList>

// Fake: a printer that answers as the test tells it (taken, or not with a problem in words)
// and keeps every page it is handed. It lets the print command's every outcome be followed
// without a queue; the real printer is tested on the CUPS test queue.
class FakePrinter : public Printer
{
public:
    Result print(const PrintedPage &page) override
    {
        pages.append(page);
        return answer;
    }

    Result answer{true, QString()};
    QList<PrintedPage> pages;
};
