#pragma once

#include "printing/printedpage.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// What the printer asks of Windows' print spooler: the default printer, its state, and
// handing it a page. The real one is Windows' own (system/windowsspooler.h); the tests hand
// in a fake, as no printer can be paused or taken away at will here.
class SpoolerApi
{
public:
    enum class State {
        Ready,   // takes pages (busy, or waiting for paper, it holds them until it can print)
        Paused,  // holds every page until someone resumes it
        Offline, // not there to take a page
    };
    enum class Handover {
        Taken,     // the spooler has the page
        NotOpened, // the printer could not be opened
        NotTaken,  // opened, but the page was not taken
    };

    virtual ~SpoolerApi() = default;

    // The default printer's name; empty when there is no printer at all.
    virtual QString defaultPrinter() = 0;
    // The printer's state; none when it cannot be reached.
    virtual std::optional<State> state(const QString &printer) = 0;
    // Opens the printer and draws the page on it, under the page's title.
    virtual Handover printPage(const QString &printer, const PrintedPage &page) = 0;

protected:
    SpoolerApi() = default;

private:
    Q_DISABLE_COPY_MOVE(SpoolerApi)
};
