#include "system/cupsprinter.h"

#include "system/cupslibrary.h"

namespace {

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// A stopped queue takes the page and holds it until someone starts the queue again, long
// after the user was told it printed: so ask first. (A queue that rejects jobs refuses the
// page when Qt hands it over, which the look for the job afterwards finds out.)
QString queueProblem(CupsApi &cups, const QByteArray &queue, const QString &shownName)
{
    const std::optional<ipp_pstate_t> state = cups.printerState(queue);
    if (!state)
        return QStringLiteral("The printer %1 cannot be reached.").arg(quoted(shownName));
    if (*state == IPP_PSTATE_STOPPED)
        return QStringLiteral("The printer %1 is stopped.").arg(quoted(shownName));
    return {};
}

// This user's jobs on the queue that carry the page's title, finished ones included.
QList<CupsApi::Job> pageJobs(CupsApi &cups, const QByteArray &queue)
{
    QList<CupsApi::Job> found = cups.jobs(queue);
    found.removeIf([](const CupsApi::Job &job) { return job.title != PrintedPageTitle; });
    return found;
}

// The job with the highest number, or an empty one (number 0) when there is none.
CupsApi::Job newest(const QList<CupsApi::Job> &jobs)
{
    CupsApi::Job found;
    for (const CupsApi::Job &job : jobs) {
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

QString noLibrary()
{
    return QStringLiteral("Printing is not available: the CUPS library is missing.");
}

} // namespace

CupsPrinter::CupsPrinter() : CupsPrinter(CupsLibrary::shared()) {}

CupsPrinter::CupsPrinter(CupsApi &cups) : m_cups(cups) {}

Printer::Result CupsPrinter::print(const PrintedPage &page)
{
    return send(check(), page);
}

CupsPrinter::Destination CupsPrinter::check() const
{
    if (!m_cups.available())
        return {{}, noLibrary()};
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {info, QStringLiteral("No printer is installed.")};
    return {info, queueProblem(m_cups, queueName(info), info.printerName())};
}

Printer::Result CupsPrinter::send(const Destination &destination, const PrintedPage &page) const
{
    if (!destination.problem.isEmpty())
        return {false, destination.problem};
    if (!m_cups.available())
        return {false, noLibrary()};
    const QPrinterInfo &info = destination.info;
    const QString name = info.printerName();
    const QByteArray queue = queueName(info);

    const int before = newest(pageJobs(m_cups, queue)).id;
    if (!m_cups.printPage(info, page))
        return {false, QStringLiteral("The printer %1 could not be opened.").arg(quoted(name))};
    // What CUPS answered when Qt handed over the page, before our own questions replace it.
    const CupsApi::Answer handOver = m_cups.lastAnswer();

    // Our job must be there now. (With the server's job history switched off, a page that
    // printed within these few milliseconds would be missed and reported as not printed:
    // a needless offer of a PDF file, never a lost page reported as printed.)
    const CupsApi::Job job = newest(pageJobs(m_cups, queue));
    if (job.id <= before) {
        const QString problem =
            QStringLiteral("The printer %1 did not take the page.").arg(quoted(name));
        return {false, handOver.status > IPP_STATUS_OK_EVENTS_COMPLETE
                           ? problem + QStringLiteral(" (%1)").arg(handOver.text)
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
        m_cups.cancelJob(queue, job.id);
        return {false, QStringLiteral("The printer %1 stopped the page.").arg(quoted(name))};
    default:
        return {true, QString()};
    }
}
