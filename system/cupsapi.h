#pragma once

#include "printing/printedpage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cups/cups.h>

#include <optional>

class QPrinterInfo;

// What the printer asks of CUPS, in CUPS's own terms: the state of a queue, the jobs on it,
// cancelling one, the answer to the last request, and handing a page over. The real one is
// the CUPS library loaded at the first print (system/cupslibrary.h); the tests hand in a
// fake where a real server cannot be made to abort, cancel or stop a job at will.
class CupsApi
{
public:
    struct Job
    {
        int id = 0;
        ipp_jstate_t state = IPP_JSTATE_PENDING;
        QByteArray title;
    };

    struct Answer
    {
        ipp_status_t status = IPP_STATUS_OK;
        QString text;
    };

    virtual ~CupsApi() = default;

    // Whether the library is there to be asked at all.
    virtual bool available() = 0;
    // The queue's printer-state; none when the queue cannot be reached.
    virtual std::optional<ipp_pstate_t> printerState(const QByteArray &queue) = 0;
    // This user's jobs on the queue, finished ones included.
    virtual QList<Job> jobs(const QByteArray &queue) = 0;
    virtual void cancelJob(const QByteArray &queue, int id) = 0;
    // CUPS's answer to the last request this thread made, whoever made it.
    virtual Answer lastAnswer() = 0;
    // Opens the printer and draws the page on it, under the page's title; Qt hands the job
    // to CUPS when the drawing ends. False when the printer could not be opened.
    virtual bool printPage(const QPrinterInfo &printer, const PrintedPage &page) = 0;

protected:
    CupsApi() = default;

private:
    Q_DISABLE_COPY_MOVE(CupsApi)
};
