/*
 * Drives a CUPS print queue for the tests, reading its jobs through libcups and changing its state
 * by running the CUPS command-line tools. The constructor takes the queue's name and its output
 * folder from the environment, and the other methods work on those two values. The tool calls go
 * through run(), which turns a tool's exit into true or false and warns on failure. reset() joins
 * the parts: it restores the queue, waits until idle() holds, then empties the folder.
 */
#include "support/cupstestqueue.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <cups/cups.h>

CupsTestQueue::CupsTestQueue()
    : m_name(qEnvironmentVariable("SKELVANE_TEST_PRINTER")),
      m_pdfFolder(qEnvironmentVariable("SKELVANE_TEST_PDF_DIR"))
{
    // A queue without a known folder counts as no queue: with the name cleared, available() is
    // false.
    if (m_pdfFolder.isEmpty())
        m_name.clear();
}

const char *CupsTestQueue::skipReason()
{
    return "no CUPS test queue: run the tests through scripts/cups-test-env.sh, as root "
           "(make test and CI do)";
}

void CupsTestQueue::emptyPdfFolder() const
{
    QDir folder(m_pdfFolder);
    for (const QString &file : folder.entryList(QDir::Files))
        folder.remove(file);
}

QStringList CupsTestQueue::pdfFiles() const
{
    QStringList files;
    const QDir folder(m_pdfFolder);
    for (const QString &file : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
        files << folder.filePath(file);
    return files;
}

bool CupsTestQueue::idle() const
{
    cups_job_t *jobs = nullptr;
    // The 0 asks for the jobs of all users, so another user's job also keeps the queue busy. A
    // failed request gives -1, which does not count as idle.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, m_name.toLocal8Bit().constData(), 0,
                                   CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count, jobs);
    return count == 0;
}

int CupsTestQueue::jobCount() const
{
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, m_name.toLocal8Bit().constData(), 1,
                                   CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

bool CupsTestQueue::disable() const
{
    return run(QStringLiteral("cupsdisable"), {m_name});
}

bool CupsTestQueue::enable() const
{
    return run(QStringLiteral("cupsenable"), {m_name});
}

bool CupsTestQueue::reject() const
{
    return run(QStringLiteral("cupsreject"), {m_name});
}

bool CupsTestQueue::accept() const
{
    return run(QStringLiteral("cupsaccept"), {m_name});
}

bool CupsTestQueue::restore() const
{
    // Cancelling comes first, since a stopped queue would begin to print its held jobs once
    // enabled. A step that fails ends the chain.
    return run(QStringLiteral("cancel"), {QStringLiteral("-a"), m_name}) && enable() && accept();
}

bool CupsTestQueue::reset(int timeoutMs) const
{
    if (!restore())
        return false;
    if (!QTest::qWaitFor([this] { return idle(); }, timeoutMs)) {
        qWarning("the CUPS test queue %s is still busy after %d ms", qPrintable(m_name), timeoutMs);
        return false;
    }
    // Only now, as a job still printing could write its file after the folder was emptied.
    emptyPdfFolder();
    return true;
}

bool CupsTestQueue::addQueue(const QString &name) const
{
    // "device for skelvane_test: cups-pdf:/..."
    QString said;
    if (!run(QStringLiteral("lpstat"), {QStringLiteral("-v"), m_name}, &said))
        return false;
    // Takes all that follows the first ": ", here "cups-pdf:/...", without the line's end.
    const QString device = said.section(QStringLiteral(": "), 1).trimmed();
    // The server keeps each queue's printer description beside its socket.
    const QString ppd = QFileInfo(qEnvironmentVariable("CUPS_SERVER"))
                            .dir()
                            .filePath(QStringLiteral("ppd/%1.ppd").arg(m_name));
    // After -p, -E starts the new queue and lets it take jobs.
    return run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), device,
                QStringLiteral("-P"), ppd, QStringLiteral("-o"),
                QStringLiteral("pdftops-renderer-default=pdftocairo")});
}

bool CupsTestQueue::removeQueue(const QString &name) const
{
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
}

bool CupsTestQueue::makeDefault(const QString &name) const
{
    return run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
}

bool CupsTestQueue::run(const QString &tool, const QStringList &arguments, QString *output) const
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that cannot be started also ends up in the warning below, and `output` then stays
    // untouched.
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0) {
        if (output)
            *output = QString::fromLocal8Bit(process.readAllStandardOutput());
        return true;
    }
    qWarning("%s %s failed: %s %s", qPrintable(tool), qPrintable(arguments.join(u' ')),
             qPrintable(process.errorString()),
             qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
    return false;
}
