#pragma once

#include "system/cupsapi.h"

#include <utility>

// Fake: the CUPS library with one queue that answers as the test scripts it. A real server
// cannot be made to abort, cancel or stop a job at will, nor to lose the library, so these
// branches of the printer are followed here; the real library is tested on the CUPS test
// queue. As in the real library, every request replaces the last answer, so a printer that
// asked for the hand-over's answer too late would read that of a later question; and a
// missing library knows no queue.
class FakeCupsLibrary : public CupsApi
{
public:
    static inline const Answer Ok{IPP_STATUS_OK, QStringLiteral("successful-ok")};

    explicit FakeCupsLibrary(const QByteArray &queue) : queue(queue) {}

    bool available() override { return !missing; }

    std::optional<ipp_pstate_t> printerState(const QByteArray &name) override
    {
        answer = Ok;
        return !missing && name == queue ? state : std::nullopt;
    }

    QList<Job> jobs(const QByteArray &name) override
    {
        answer = Ok;
        return !missing && name == queue ? queueJobs : QList<Job>();
    }

    void cancelJob(const QByteArray &name, int id) override
    {
        answer = Ok;
        cancelled.append({name, id});
    }

    Answer lastAnswer() override { return answer; }

    bool printPage(const QPrinterInfo &, const PrintedPage &page) override
    {
        if (!opens)
            return false;
        pages.append(page);
        queueJobs += arriving;
        answer = handOver;
        return true;
    }

    // The script: the one queue there is; the library missing; the queue's printer-state
    // (none: it cannot be reached); whether the printer opens; the jobs on the queue; those
    // that a page handed over brings; and CUPS's answer to the hand-over.
    const QByteArray queue;
    bool missing = false;
    std::optional<ipp_pstate_t> state = IPP_PSTATE_IDLE;
    bool opens = true;
    QList<Job> queueJobs;
    QList<Job> arriving;
    Answer handOver = Ok;

    // What the printer did.
    QList<PrintedPage> pages;                    // handed over
    QList<std::pair<QByteArray, int>> cancelled; // queue and job

private:
    Answer answer = Ok;
};
