#include "system/cupsprinter.h"

#include "system/cupslibrary.h"

#include <QPrinter>

#include <algorithm>

namespace {

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// A stopped queue takes the page and holds it until someone starts the queue again, long
// after the user was told it printed: so ask first. (A queue that rejects jobs refuses the
// page when Qt hands it over, which the look for the job afterwards finds out.)
QString queueProblem(const CupsLibrary &cups, const QByteArray &queue, const QString &shownName)
{
    cups_dest_t *dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr);
    if (!dest)
        return QStringLiteral("The printer %1 cannot be reached.").arg(quoted(shownName));
    const char *state = cups.getOption("printer-state", dest->num_options, dest->options);
    const bool stopped = state && QByteArray(state).toInt() == IPP_PSTATE_STOPPED;
    cups.freeDests(1, dest);
    if (stopped)
        return QStringLiteral("The printer %1 is stopped.").arg(quoted(shownName));
    return {};
}

struct Job
{
    int id = 0;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

// This user's jobs on the queue that carry the page's title, finished ones included.
QList<Job> pageJobs(const CupsLibrary &cups, const QByteArray &queue)
{
    cups_job_t *jobs = nullptr;
    const int count =
        cups.getJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
    QList<Job> found;
    for (int i = 0; i < count; ++i) {
        if (qstrcmp(jobs[i].title, PrintedPageTitle) == 0)
            found.append({jobs[i].id, jobs[i].state});
    }
    cups.freeJobs(count, jobs);
    return found;
}

// The job with the highest number, or an empty one (number 0) when there is none.
Job newest(const QList<Job> &jobs)
{
    Job found;
    for (const Job &job : jobs) {
        if (job.id > found.id)
            found = job;
    }
    return found;
}

// A name may carry an instance after a slash; CUPS queues jobs under the queue's name.
QByteArray queueName(const QPrinterInfo &info)
{
    return info.printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
}

const QString NoLibrary = QStringLiteral("Printing is not available: the CUPS library is missing.");

} // namespace

Printer::Result CupsPrinter::print(const PrintedPage &page)
{
    return send(check(), page);
}

CupsPrinter::Destination CupsPrinter::check() const
{
    const CupsLibrary *library = CupsLibrary::get();
    if (!library)
        return {{}, NoLibrary};
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {info, QStringLiteral("No printer is installed.")};
    return {info, queueProblem(*library, queueName(info), info.printerName())};
}

Printer::Result CupsPrinter::send(const Destination &destination, const PrintedPage &page) const
{
    if (!destination.problem.isEmpty())
        return {false, destination.problem};
    const CupsLibrary *library = CupsLibrary::get();
    if (!library)
        return {false, NoLibrary};
    const CupsLibrary &cups = *library;
    const QPrinterInfo &info = destination.info;
    const QString name = info.printerName();
    const QByteArray queue = queueName(info);

    const int before = newest(pageJobs(cups, queue)).id;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QString::fromLatin1(PrintedPageTitle));
    if (!drawPrintedPage(page, printer))
        return {false, QStringLiteral("The printer %1 could not be opened.").arg(quoted(name))};
    // What CUPS answered when Qt handed over the page, before our own questions replace it.
    const ipp_status_t handOver = cups.lastError();
    const QString handOverText = QString::fromUtf8(cups.lastErrorString());

    // Our job must be there now. (With the server's job history switched off, a page that
    // printed within these few milliseconds would be missed and reported as not printed:
    // a needless offer of a PDF file, never a lost page reported as printed.)
    const Job job = newest(pageJobs(cups, queue));
    if (job.id <= before) {
        const QString problem =
            QStringLiteral("The printer %1 did not take the page.").arg(quoted(name));
        return {false, handOver > IPP_STATUS_OK_EVENTS_COMPLETE
                           ? problem + QStringLiteral(" (%1)").arg(handOverText)
                           : problem};
    }
    switch (job.state) {
    case IPP_JSTATE_ABORTED:
        return {false,
                QStringLiteral("The printer %1 failed to print the page.").arg(quoted(name))};
    case IPP_JSTATE_CANCELED:
        return {false,
                QStringLiteral("The page was cancelled on the printer %1.").arg(quoted(name))};
    case IPP_JSTATE_STOPPED:
        // Stopped jobs start again when the queue does; the user is told it failed, so it must not.
        cups.cancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job.id, 0);
        return {false, QStringLiteral("The printer %1 stopped the page.").arg(quoted(name))};
    default:
        return {true, QString()};
    }
}
