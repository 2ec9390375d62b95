// The real printer's every answer to CUPS, over a fake CUPS library: a job that ends
// completed, pending or processing is a printed page; one aborted, cancelled or stopped is
// not (and a stopped one is cancelled, so that it does not print when the queue starts
// again); so is a page that no new job of ours stands for, an unreachable or stopped queue,
// a printer that cannot be opened and a missing library. Then the same answers through
// PRINT on the window: a failure is told with the offer of a PDF file, a success is not,
// and the window's fields stay as they were. Qt finds the default printer, which is the
// CUPS test queue's: without it these tests skip.

#include "core/displaystate.h"
#include "support/castscript.h"
#include "support/cupstestqueue.h"
#include "support/fakecupslibrary.h"
#include "support/pdftext.h"
#include "support/printedpagecheck.h"
#include "support/testapp.h"
#include "support/windowfixture.h"
#include "system/cupslibrary.h"
#include "system/cupsprinter.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

namespace {

// A script for the fake library, and what the printer must make of it.
struct Branch
{
    bool missing = false;
    std::optional<ipp_pstate_t> state = IPP_PSTATE_IDLE;
    bool opens = true;
    QList<CupsApi::Job> arriving{};
    CupsApi::Answer handOver = FakeCupsLibrary::Ok;

    bool taken = false;
    QString problem{}; // %1: the queue's name
    bool handedOver = true;
    int cancelled = 0; // the job cancelled, if any
};

constexpr int EarlierJob = 4; // a page of ours printed before, on the queue from the start
constexpr int NewJob = 5;

CupsApi::Job ourJob(ipp_jstate_t state)
{
    return {NewJob, state, QByteArray(PrintedPageTitle)};
}

QList<std::pair<QString, Branch>> branches()
{
    const CupsApi::Answer refused{IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS,
                                  QStringLiteral("Destination \"x\" is not accepting jobs.")};
    const QString notTaken = QStringLiteral("The printer \"%1\" did not take the page.");
    const QString missing =
        QStringLiteral("Printing is not available: the CUPS library is missing.");
    return {
        {"job completed", {.arriving = {ourJob(IPP_JSTATE_COMPLETED)}, .taken = true}},
        {"job pending", {.arriving = {ourJob(IPP_JSTATE_PENDING)}, .taken = true}},
        {"job processing", {.arriving = {ourJob(IPP_JSTATE_PROCESSING)}, .taken = true}},
        {"queue busy, job completed",
         {.state = IPP_PSTATE_PROCESSING,
          .arriving = {ourJob(IPP_JSTATE_COMPLETED)},
          .taken = true}},
        {"job aborted",
         {.arriving = {ourJob(IPP_JSTATE_ABORTED)},
          .problem = QStringLiteral("The printer \"%1\" failed to print the page.")}},
        {"job cancelled",
         {.arriving = {ourJob(IPP_JSTATE_CANCELED)},
          .problem = QStringLiteral("The page was cancelled on the printer \"%1\".")}},
        {"job stopped",
         {.arriving = {ourJob(IPP_JSTATE_STOPPED)},
          .problem = QStringLiteral("The printer \"%1\" stopped the page."),
          .cancelled = NewJob}},
        {"no new job, hand-over refused",
         {.handOver = refused, .problem = notTaken + " (" + refused.text + ')'}},
        {"no new job, hand-over answered ok", {.problem = notTaken}},
        {"no new job, hand-over answered the last ok status",
         {.handOver = {IPP_STATUS_OK_EVENTS_COMPLETE, QStringLiteral("successful-ok-events")},
          .problem = notTaken}},
        {"only another program's job arrives",
         {.arriving = {{NewJob, IPP_JSTATE_COMPLETED, "invoice.txt"}}, .problem = notTaken}},
        {"destination unreachable",
         {.state = std::nullopt,
          .problem = QStringLiteral("The printer \"%1\" cannot be reached."),
          .handedOver = false}},
        {"queue stopped",
         {.state = IPP_PSTATE_STOPPED,
          .problem = QStringLiteral("The printer \"%1\" is stopped."),
          .handedOver = false}},
        {"library missing", {.missing = true, .problem = missing, .handedOver = false}},
        {"printer cannot be opened",
         {.opens = false,
          .problem = QStringLiteral("The printer \"%1\" could not be opened."),
          .handedOver = false}},
    };
}

// The texts of every field of the main window, shown or not.
QStringList fieldTexts(const WindowFixture &fixture)
{
    QStringList texts;
    for (const char *name :
         {"Label1", "Label4", "Label3", "Label5", "Label2", "Label6", "Label7", "Text10", "Text2",
          "Text3", "Text5", "Text6", "Text7", "Text8", "Text9"})
        texts << QString::fromLatin1(name) + QLatin1String(": ") + fixture.text(name);
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(Branch)

class TestCupsBranches : public QObject
{
    Q_OBJECT

    CupsTestQueue m_queue;
    std::unique_ptr<FakeCupsLibrary> m_cups;
    std::unique_ptr<CupsPrinter> m_printer;
    WindowFixture m_fixture;

    // The real printer over the fake library, whose queue is named as the default printer,
    // scripted as told.
    CupsPrinter &printerFor(const Branch &branch)
    {
        m_cups = std::make_unique<FakeCupsLibrary>(m_queue.name().toLocal8Bit());
        m_cups->missing = branch.missing;
        m_cups->state = branch.state;
        m_cups->opens = branch.opens;
        m_cups->queueJobs = {{EarlierJob, IPP_JSTATE_COMPLETED, QByteArray(PrintedPageTitle)}};
        m_cups->arriving = branch.arriving;
        m_cups->handOver = branch.handOver;
        m_printer = std::make_unique<CupsPrinter>(*m_cups);
        return *m_printer;
    }

    // The problem told, the pages the fake must have been handed, and the jobs it must have
    // been told to cancel.
    static QList<PrintedPage> handedOver(const Branch &branch, const PrintedPage &page)
    {
        return branch.handedOver ? QList<PrintedPage>{page} : QList<PrintedPage>();
    }
    QString problem(const Branch &branch) const
    {
        return QString(branch.problem).replace(QLatin1String("%1"), m_queue.name());
    }
    QList<std::pair<QByteArray, int>> cancelled(const Branch &branch) const
    {
        if (!branch.cancelled)
            return {};
        return {{m_queue.name().toLocal8Bit(), branch.cancelled}};
    }

    static void addBranches()
    {
        QTest::addColumn<Branch>("branch");
        for (const auto &[name, branch] : branches())
            QTest::newRow(qPrintable(name)) << branch;
    }

private Q_SLOTS:
    void cleanup() { m_fixture.stop(); }

    // Each answer of CUPS, as print() reports it.
    void printerReports_data() { addBranches(); }
    void printerReports()
    {
        QFETCH(Branch, branch);
        if (!m_queue.available())
            QSKIP(CupsTestQueue::skipReason());
        const PrintedPage page = printedPage(DisplayState(), SampleMoment, QLocale::c());

        const Printer::Result result = printerFor(branch).print(page);

        QCOMPARE(result.taken, branch.taken);
        QCOMPARE(result.problem, problem(branch));
        QCOMPARE(m_cups->pages, handedOver(branch, page));
        QCOMPARE(m_cups->cancelled, cancelled(branch));
    }

    // The real library's loader: a library that is not there, or that lacks CUPS's
    // functions, is a missing library, and nothing is printed.
    void realLibraryMissing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("version");
        QTest::newRow("no such library") << "skelvane-no-such-library" << 2;
        QTest::newRow("zlib, a library without CUPS's functions") << "z" << 1;
    }
    void realLibraryMissing()
    {
        QFETCH(QString, name);
        QFETCH(int, version);
        CupsLibrary library(name, version);
        CupsPrinter printer(library);
        const Printer::Result result =
            printer.print(printedPage(DisplayState(), SampleMoment, QLocale::c()));
        QVERIFY(!result.taken);
        QCOMPARE(result.problem,
                 QStringLiteral("Printing is not available: the CUPS library is missing."));
        QVERIFY(!library.available());
    }

    // PRINT on the window after a cast and an analysis, with each answer of CUPS: a failure
    // is told, naming it, with the offer of a PDF file, which saves the same page; a
    // success tells nothing and offers nothing. The fields stay as they were.
    void printCommand_data() { addBranches(); }
    void printCommand()
    {
        QFETCH(Branch, branch);
        if (!m_queue.available())
            QSKIP(CupsTestQueue::skipReason());
        m_fixture.start({.printer = &printerFor(branch)});
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("reading.pdf"));

        QLineEdit *subject = m_fixture.subjectBox();
        QTest::keyClicks(subject, QStringLiteral("FIRST"));
        m_fixture.fakes().random.numbers = castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"});
        m_fixture.click("Command1");
        m_fixture.click("Command4");
        QTest::keyClicks(subject, QStringLiteral("NEXT"));
        const DisplayState before = m_fixture.mat().state();
        const QStringList fieldsBefore = fieldTexts(m_fixture);
        const PrintedPage page =
            printedPage(before, m_fixture.fakes().clock.now(), m_fixture.fakes().clock.locale());
        m_fixture.fakes().messages.answers = {true};
        m_fixture.fakes().pdfFiles.answer = path;

        m_fixture.click("Command3");

        const QList<RecordingMessageBoxes::Shown> &shown = m_fixture.fakes().messages.shown;
        if (branch.taken) {
            QCOMPARE(shown.size(), 0);
            QCOMPARE(m_fixture.fakes().pdfFiles.asked, 0);
            QVERIFY(!QFile::exists(path));
        } else {
            QCOMPARE(shown.size(), 1);
            QVERIFY(shown[0].question);
            QCOMPARE(shown[0].title, QStringLiteral("Skelvane"));
            QCOMPARE(shown[0].icon, MessageBoxes::Icon::Warning);
            QCOMPARE(shown[0].text, "The reading could not be printed.\n\n" + problem(branch) +
                                        "\n\nDo you want to save it as a PDF file instead?");
            QCOMPARE(m_fixture.fakes().pdfFiles.asked, 1);
            const QString checked = checkPrintedPdf(PdfText::read(path), page);
            QVERIFY2(checked.isEmpty(), qPrintable(checked));
        }
        QCOMPARE(m_cups->pages, handedOver(branch, page));
        QCOMPARE(m_cups->cancelled, cancelled(branch));
        QCOMPARE(m_fixture.mat().state(), before);
        QCOMPARE(fieldTexts(m_fixture), fieldsBefore);
    }
};

SKELVANE_TEST_MAIN(TestCupsBranches)
#include "tst_cupsbranches.moc"
