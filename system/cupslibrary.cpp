/*
 * Answers questions about queues and jobs by calling the CUPS client library, which is opened at
 * run time, so the program also starts where it is absent. Each query first asks functions() for
 * the table of entry points; the first call fills it, and a null table turns into that query's own
 * "not available" result. Printing a page goes through QPrinter and does not use the table.
 */
#include "system/cupslibrary.h"

#include <QLibrary>
#include <QPrinter>
#include <QPrinterInfo>

// decltype takes each pointer's type from the CUPS header without referring to the function
// itself, so nothing here has to be linked against the library.
struct CupsLibrary::Functions
{
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsGetJobs2) getJobs2 = nullptr;
    decltype(&cupsFreeJobs) freeJobs = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&cupsCancelJob2) cancelJob2 = nullptr;
};

namespace {

template <typename Function> bool find(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace

CupsLibrary &CupsLibrary::shared()
{
    static CupsLibrary library(QStringLiteral("cups"), 2);
    return library;
}

CupsLibrary::CupsLibrary(const QString &name, int version) : m_name(name), m_version(version) {}

CupsLibrary::~CupsLibrary() = default;

const CupsLibrary::Functions *CupsLibrary::functions()
{
    // Threads arriving together wait for a single attempt. A failed attempt counts as done too:
    // the table stays null and loading is not tried again.
    std::call_once(m_loading, [this] {
        QLibrary library(m_name, m_version);
        if (!library.load())
            return;
        auto cups = std::make_unique<Functions>();
        // The table is kept only when every name resolves, so callers need to test the table but
        // not the single pointers.
        const bool found = find(library, "cupsGetNamedDest", cups->getNamedDest) &&
                           find(library, "cupsGetOption", cups->getOption) &&
                           find(library, "cupsFreeDests", cups->freeDests) &&
                           find(library, "cupsGetJobs2", cups->getJobs2) &&
                           find(library, "cupsFreeJobs", cups->freeJobs) &&
                           find(library, "cupsLastError", cups->lastError) &&
                           find(library, "cupsLastErrorString", cups->lastErrorString) &&
                           find(library, "cupsCancelJob2", cups->cancelJob2);
        // Never unloaded: the functions stay valid for the rest of the run.
        if (found)
            m_functions = std::move(cups);
    });
    return m_functions.get();
}

bool CupsLibrary::available()
{
    return functions() != nullptr;
}

std::optional<ipp_pstate_t> CupsLibrary::printerState(const QByteArray &queue)
{
    const Functions *cups = functions();
    if (!cups)
        return std::nullopt;
    cups_dest_t *dest = cups->getNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr);
    if (!dest)
        return std::nullopt;
    // The value is text that belongs to dest, so it must be converted before freeDests; "4", for
    // instance, becomes IPP_PSTATE_PROCESSING.
    const char *state = cups->getOption("printer-state", dest->num_options, dest->options);
    // A queue that does not say is taken as ready.
    const auto found = state ? ipp_pstate_t(QByteArray(state).toInt()) : IPP_PSTATE_IDLE;
    cups->freeDests(1, dest);
    return found;
}

QList<CupsApi::Job> CupsLibrary::jobs(const QByteArray &queue)
{
    const Functions *cups = functions();
    if (!cups)
        return {};
    cups_job_t *jobs = nullptr;
    // The 1 limits the list to this user's jobs. On failure the count is not positive, so the loop
    // is skipped and the list stays empty.
    const int count =
        cups->getJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
    QList<Job> found;
    // QByteArray copies the title, which keeps it valid after freeJobs.
    for (int i = 0; i < count; ++i)
        found.append({jobs[i].id, jobs[i].state, QByteArray(jobs[i].title)});
    cups->freeJobs(count, jobs);
    return found;
}

void CupsLibrary::cancelJob(const QByteArray &queue, int id)
{
    // The final 0 cancels the job without purging it.
    if (const Functions *cups = functions())
        cups->cancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), id, 0);
}

CupsApi::Answer CupsLibrary::lastAnswer()
{
    const Functions *cups = functions();
    if (!cups)
        return {IPP_STATUS_ERROR_INTERNAL, QString()};
    return {cups->lastError(), QString::fromUtf8(cups->lastErrorString())};
}

bool CupsLibrary::printPage(const QPrinterInfo &printer, const PrintedPage &page)
{
    QPrinter device(printer, QPrinter::HighResolution);
    // The name must be set before drawing starts, because the job takes it then.
    device.setDocName(QString::fromLatin1(PrintedPageTitle));
    return drawPrintedPage(page, device);
}
