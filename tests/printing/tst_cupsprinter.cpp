// The real printer on the CUPS test queue: the page reaches the default printer and
// comes back from it as a PDF file with the page's text; a stopped queue and a queue that
// rejects jobs are reported as failures and print nothing, never reported as printed.

#include "core/displaystate.h"
#include "support/cupstestqueue.h"
#include "support/pdftext.h"
#include "support/printedpagecheck.h"
#include "support/testapp.h"
#include "system/cupsprinter.h"

#include <QDateTime>
#include <QLocale>

class TestCupsPrinter : public QObject
{
    Q_OBJECT

    CupsTestQueue m_queue;

private Q_SLOTS:
    void init()
    {
        if (!m_queue.available())
            QSKIP(CupsTestQueue::skipReason());
        QVERIFY(m_queue.reset(PrintTimeout));
    }

    void cleanup() { m_queue.restoreIfAvailable(); }

    // One page reaches the queue and reads back with its lines, sizes and blanks.
    void printsThePage()
    {
        const PrintedPage page = printedPage(sampleReading(), SampleMoment, QLocale::system());
        CupsPrinter printer;
        const Printer::Result result = printer.print(page);
        QVERIFY2(result.taken, qPrintable(result.problem));
        QTRY_VERIFY_WITH_TIMEOUT(m_queue.idle() && m_queue.pdfFiles().size() == 1, PrintTimeout);
        const QString problem =
            checkPrintedPdf(PdfText::read(m_queue.pdfFiles().constFirst()), page);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Printing twice gives two pages, each with the time it was printed at.
    void printsTwice()
    {
        CupsPrinter printer;
        const QLocale locale(QStringLiteral("en_GB"));
        const PrintedPage first = printedPage(sampleReading(), SampleMoment, locale);
        const PrintedPage second = printedPage(sampleReading(), SampleMoment.addSecs(61), locale);
        QVERIFY(printer.print(first).taken);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue.idle() && m_queue.pdfFiles().size() == 1, PrintTimeout);
        const QString firstFile = m_queue.pdfFiles().constFirst();
        QVERIFY(printer.print(second).taken);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue.idle() && m_queue.pdfFiles().size() == 2, PrintTimeout);
        QStringList files = m_queue.pdfFiles();
        files.removeOne(firstFile);
        QCOMPARE(PdfText::read(firstFile).lines.value(1).text(),
                 QStringLiteral("RUNES CAST AT - 14:05:09"));
        const QString problem = checkPrintedPdf(PdfText::read(files.constFirst()), second);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(PdfText::read(files.constFirst()).lines.value(1).text(),
                 QStringLiteral("RUNES CAST AT - 14:06:10"));
    }

    // A stopped queue would hold the page and a rejecting one drops it: both are
    // failures that say why, and no page comes out, now or when the queue is started again.
    void queueFailures_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QString>("problem");
        QTest::newRow("disabled queue") << true << "The printer \"%1\" is stopped.";
        QTest::newRow("rejecting queue") << false
                                         << "The printer \"%1\" did not take the page. "
                                            "(Destination \"%1\" is not accepting jobs.)";
    }
    void queueFailures()
    {
        QFETCH(bool, stopped);
        QFETCH(QString, problem);
        QVERIFY(stopped ? m_queue.disable() : m_queue.reject());
        const int jobsBefore = m_queue.jobCount();
        CupsPrinter printer;
        const Printer::Result result =
            printer.print(printedPage(sampleReading(), SampleMoment, QLocale::system()));
        QVERIFY(!result.taken);
        QCOMPARE(result.problem, problem.arg(m_queue.name()));
        QCOMPARE(m_queue.jobCount(), jobsBefore);
        QVERIFY(m_queue.enable() && m_queue.accept());
        QTRY_VERIFY_WITH_TIMEOUT(m_queue.idle(), PrintTimeout);
        QCOMPARE(m_queue.pdfFiles(), QStringList());
    }
};

SKELVANE_TEST_MAIN(TestCupsPrinter)
#include "tst_cupsprinter.moc"
