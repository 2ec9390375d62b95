// PRINT on the real window: the two refusals, the page that reaches the CUPS test queue
// after CAST and ANALYSIS, printing twice, and every failure of the printer (no printer,
// a stopped queue, a rejecting queue) told in a message box with the offer of a PDF file,
// with the window's fields as they were after every refusal and failure.

#include "shell/runcstfrm.h"
#include "support/castscript.h"
#include "support/cupstestqueue.h"
#include "support/nocupsserver.h"
#include "support/pdftext.h"
#include "support/printedpagecheck.h"
#include "support/testapp.h"
#include "support/windowfixture.h"
#include "system/cupsprinter.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <memory>

class TestPrintCommand : public QObject
{
    Q_OBJECT

    CupsPrinter m_printer;
    CupsTestQueue m_queue;
    std::unique_ptr<QTemporaryDir> m_folder;
    // The real printer; a person answering the boxes and the file dialog as scripted.
    WindowFixture m_fixture;
    RecordingMessageBoxes &m_messages = m_fixture.fakes().messages;
    RecordingPdfFileDialog &m_pdfFiles = m_fixture.fakes().pdfFiles;
    ScriptedRandom &m_random = m_fixture.fakes().random;
    FixedClock &m_clock = m_fixture.fakes().clock;

    QWidget *control(const char *name) { return m_fixture.control(name); }
    QLineEdit *subjectBox() { return m_fixture.subjectBox(); }
    QString field(const char *name) { return m_fixture.text(name); }
    Runcstfrm *window() { return &m_fixture.mat(); }

    // Runs the user's commands, one letter each: I the icon bar, L the LOVE icon,
    // C CAST, A ANALYSIS, X CLEAR, N naming the centre stone (a double-click).
    void run(const QString &commands)
    {
        for (const QChar command : commands) {
            switch (command.toLatin1()) {
            case 'I':
                QTest::keyClick(subjectBox(), Qt::Key_I, Qt::ControlModifier);
                break;
            case 'L':
                QTest::mouseClick(control("Image31"), Qt::LeftButton);
                break;
            case 'C':
                m_random.numbers = castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"});
                QTest::mouseClick(control("Command1"), Qt::LeftButton);
                break;
            case 'A':
                QTest::mouseClick(control("Command4"), Qt::LeftButton);
                break;
            case 'X':
                QTest::mouseClick(control("Command2"), Qt::LeftButton);
                break;
            case 'N':
                QTest::mouseDClick(control("Image28"), Qt::LeftButton);
                break;
            default:
                qFatal("no command %c", command.toLatin1());
            }
        }
    }

    // PRINT as the user starts it.
    void print(const QString &how)
    {
        if (how == QLatin1String("button"))
            QTest::mouseClick(control("Command3"), Qt::LeftButton);
        else if (how == QLatin1String("Alt+P"))
            QTest::keyClick(subjectBox(), Qt::Key_P, Qt::AltModifier);
        else if (how == QLatin1String("F8"))
            QTest::keyClick(subjectBox(), Qt::Key_F8);
        else
            m_fixture.control<QAction>("mnuprint")->trigger();
    }

    // The page the window should print now, from what its fields show.
    PrintedPage expectedPage()
    {
        return printedPage(window()->state(), m_clock.now(), m_clock.locale());
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_queue.resetIfAvailable());
        m_fixture.start({.printer = &m_printer});
    }

    void cleanup()
    {
        m_fixture.stop();
        m_queue.restoreIfAvailable();
    }

    // With no reading on the blackboard PRINT refuses with its message box, prints
    // nothing and changes nothing on the window.
    void refusals_data()
    {
        QTest::addColumn<QString>("commands");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<MessageBoxes::Icon>("icon");
        const QString nothing = QStringLiteral("Nothing to Print.");
        const QString information = QStringLiteral("Information");
        QTest::newRow("start-up, button")
            << ""
            << "button" << nothing << information << MessageBoxes::Icon::Information;
        QTest::newRow("start-up, F8")
            << ""
            << "F8" << nothing << information << MessageBoxes::Icon::Information;
        QTest::newRow("start-up, Alt+P")
            << ""
            << "Alt+P" << nothing << information << MessageBoxes::Icon::Information;
        QTest::newRow("start-up, menu")
            << ""
            << "menu" << nothing << information << MessageBoxes::Icon::Information;
        QTest::newRow("CAST") << "C"
                              << "button" << nothing << information
                              << MessageBoxes::Icon::Information;
        QTest::newRow("CAST, ANALYSIS, CLEAR")
            << "CAX"
            << "F8" << nothing << information << MessageBoxes::Icon::Information;
        QTest::newRow("CAST, ANALYSIS, CAST")
            << "CAC"
            << "F8" << nothing << information << MessageBoxes::Icon::Information;
        QTest::newRow("ANALYSIS before any cast") << "A"
                                                  << "button"
                                                  << "Nothing to Print"
                                                  << "Skelvane" << MessageBoxes::Icon::None;
        QTest::newRow("CAST, CLEAR, ANALYSIS") << "CXA"
                                               << "F8"
                                               << "Nothing to Print"
                                               << "Skelvane" << MessageBoxes::Icon::None;
        QTest::newRow("ANALYSIS twice before any cast") << "AA"
                                                        << "Alt+P"
                                                        << "Nothing to Print"
                                                        << "Skelvane" << MessageBoxes::Icon::None;
    }
    void refusals()
    {
        QFETCH(QString, commands);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(MessageBoxes::Icon, icon);
        run(commands);
        QTest::keyClicks(subjectBox(), QStringLiteral("NEXT"));
        const DisplayState before = window()->state();
        const int jobsBefore = m_queue.available() ? m_queue.jobCount() : 0;
        print(how);
        QTRY_COMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].text, text);
        QCOMPARE(m_messages.shown[0].title, title);
        QCOMPARE(m_messages.shown[0].icon, icon);
        QVERIFY(!m_messages.shown[0].question);
        QCOMPARE(window()->state(), before);
        QCOMPARE(subjectBox()->text(), QStringLiteral("NEXT"));
        QCOMPARE(m_pdfFiles.asked, 0);
        if (m_queue.available())
            QCOMPARE(m_queue.jobCount(), jobsBefore);
    }

    // CAST and ANALYSIS with the subject " LOVE " from its icon, then PRINT in each of its
    // ways: the queue writes one page whose text reads back line by line, "ASSESSMENT - "
    // followed by two blanks and LOVE, the three rows of the blackboard, in 16, 12 and 8
    // points. No message box, and the window's fields stay as they were.
    void printsTheReading_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("F8") << "F8";
        QTest::newRow("Alt+P") << "Alt+P";
        QTest::newRow("menu") << "menu";
    }
    void printsTheReading()
    {
        QFETCH(QString, how);
        if (!m_queue.available())
            QSKIP(CupsTestQueue::skipReason());
        run(QStringLiteral("ILCA"));
        QCOMPARE(window()->state().assessedSubject, QStringLiteral(" LOVE "));
        const DisplayState before = window()->state();
        print(how);
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(window()->state(), before);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue.idle() && m_queue.pdfFiles().size() == 1, PrintTimeout);

        const PdfText pdf = PdfText::read(m_queue.pdfFiles().constFirst());
        const QString problem = checkPrintedPdf(pdf, expectedPage());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(pdf.lines.value(0).text(),
                 "SKELVANE - " +
                     m_clock.locale().toString(m_clock.now().date(), QLocale::LongFormat));
        QCOMPARE(pdf.lines.value(2).text(), QStringLiteral("ASSESSMENT - LOVE"));
        QCOMPARE(pdf.lines.value(4).text(), "CURRENTLY " + field("Text5"));
        QCOMPARE(pdf.lines.value(5).text(), "THE RUNES SUGGEST " + field("Text7"));
        QCOMPARE(pdf.lines.value(6).text(), "IN THE FUTURE " + field("Text9"));
        QCOMPARE(field("Text5"), QStringLiteral("YOU ARE THINKING TOO MUCH ABOUT YOURSELF."));
    }

    // The same reading prints again, each page with the time it was printed at; naming a
    // stone in between changes nothing that is printed.
    void printsTwice()
    {
        if (!m_queue.available())
            QSKIP(CupsTestQueue::skipReason());
        run(QStringLiteral("ILCA"));
        print(QStringLiteral("button"));
        QTRY_VERIFY_WITH_TIMEOUT(m_queue.idle() && m_queue.pdfFiles().size() == 1, PrintTimeout);
        const QString first = m_queue.pdfFiles().constFirst();
        const PrintedPage firstPage = expectedPage();

        run(QStringLiteral("N"));
        m_clock.when = m_clock.when.addSecs(125);
        print(QStringLiteral("F8"));
        QTRY_VERIFY_WITH_TIMEOUT(m_queue.idle() && m_queue.pdfFiles().size() == 2, PrintTimeout);
        QVERIFY(m_messages.shown.isEmpty());
        QStringList files = m_queue.pdfFiles();
        files.removeOne(first);
        PrintedPage secondPage = firstPage;
        secondPage[3].text = expectedPage().at(3).text;
        QVERIFY(secondPage[3].text != firstPage[3].text);
        QString problem = checkPrintedPdf(PdfText::read(first), firstPage);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        problem = checkPrintedPdf(PdfText::read(files.constFirst()), secondPage);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // A second analysis without a new subject empties the assessed subject: the line
    // then reads "ASSESSMENT - " alone.
    void emptyAssessedSubject()
    {
        if (!m_queue.available())
            QSKIP(CupsTestQueue::skipReason());
        run(QStringLiteral("ILCAA"));
        QCOMPARE(window()->state().assessedSubject, QString());
        print(QStringLiteral("button"));
        QTRY_VERIFY_WITH_TIMEOUT(m_queue.idle() && m_queue.pdfFiles().size() == 1, PrintTimeout);
        const PdfText pdf = PdfText::read(m_queue.pdfFiles().constFirst());
        const QString problem = checkPrintedPdf(pdf, expectedPage());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(pdf.lines.value(2).text(), QStringLiteral("ASSESSMENT -"));
    }

    // When the printer fails the user is told why and offered a PDF file instead: No
    // leaves it, Yes asks for a file and writes the same page there (or says it could
    // not), a cancelled dialog writes nothing. The queue prints nothing, and the
    // window's fields stay as they were.
    void printerFailures_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("fileName"); // "" cancels the dialog
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("saved");
        const QString stopped = QStringLiteral("The printer \"skelvane_test\" is stopped.");
        const QString rejected =
            QStringLiteral("The printer \"skelvane_test\" did not take the page. "
                           "(Destination \"skelvane_test\" is not accepting jobs.)");
        const QString none = QStringLiteral("No printer is installed.");
        QTest::newRow("no printer, save") << "none" << true << "reading.pdf" << none << true;
        QTest::newRow("no printer, declined") << "none" << false << "reading.pdf" << none << false;
        QTest::newRow("no printer, dialog cancelled") << "none" << true << "" << none << false;
        QTest::newRow("no printer, file not writable")
            << "none" << true << "missing folder/reading.pdf" << none << false;
        QTest::newRow("disabled queue, save")
            << "disabled" << true << "reading.pdf" << stopped << true;
        QTest::newRow("disabled queue, declined") << "disabled" << false << "" << stopped << false;
        QTest::newRow("rejecting queue, save")
            << "rejecting" << true << "reading.pdf" << rejected << true;
        QTest::newRow("rejecting queue, declined")
            << "rejecting" << false << "" << rejected << false;
    }
    void printerFailures()
    {
        QFETCH(QString, printer);
        QFETCH(bool, accept);
        QFETCH(QString, fileName);
        QFETCH(QString, problem);
        QFETCH(bool, saved);
        const int jobsBefore = m_queue.available() ? m_queue.jobCount() : 0;
        std::unique_ptr<NoCupsServer> noServer;
        if (printer == QLatin1String("none")) {
            noServer = std::make_unique<NoCupsServer>(
                m_folder->filePath(QStringLiteral("no-server.sock")));
        } else {
            if (!m_queue.available())
                QSKIP(CupsTestQueue::skipReason());
            QVERIFY(printer == QLatin1String("disabled") ? m_queue.disable() : m_queue.reject());
        }
        run(QStringLiteral("ILCA"));
        QTest::keyClicks(subjectBox(), QStringLiteral("NEXT"));
        const DisplayState before = window()->state();
        const PrintedPage page = expectedPage();
        m_messages.answers = {accept};
        const QString path = fileName.isEmpty() ? QString() : m_folder->filePath(fileName);
        m_pdfFiles.answer = path;

        print(QStringLiteral("button"));

        QVERIFY(!m_messages.shown.isEmpty());
        const RecordingMessageBoxes::Shown offer = m_messages.shown[0];
        QVERIFY(offer.question);
        QCOMPARE(offer.title, QStringLiteral("Skelvane"));
        QCOMPARE(offer.icon, MessageBoxes::Icon::Warning);
        QCOMPARE(offer.text, "The reading could not be printed.\n\n" + problem +
                                 "\n\nDo you want to save it as a PDF file instead?");
        QCOMPARE(m_pdfFiles.asked, accept ? 1 : 0);
        if (accept && !path.isEmpty() && !saved) {
            QCOMPARE(m_messages.shown.size(), 2);
            QCOMPARE(m_messages.shown[1].text,
                     "The file " + QDir::toNativeSeparators(path) + " could not be written.");
            QCOMPARE(m_messages.shown[1].icon, MessageBoxes::Icon::Warning);
        } else {
            QCOMPARE(m_messages.shown.size(), 1);
        }
        QCOMPARE(QFile::exists(path), saved);
        if (saved) {
            const QString checked = checkPrintedPdf(PdfText::read(path), page);
            QVERIFY2(checked.isEmpty(), qPrintable(checked));
        }
        QCOMPARE(window()->state(), before);
        QCOMPARE(subjectBox()->text(), QStringLiteral("NEXT"));

        noServer.reset();
        if (m_queue.available()) {
            QCOMPARE(m_queue.jobCount(), jobsBefore);
            QVERIFY(m_queue.enable() && m_queue.accept());
            QTRY_VERIFY_WITH_TIMEOUT(m_queue.idle(), PrintTimeout);
            QCOMPARE(m_queue.pdfFiles(), QStringList());
        }
    }
};

SKELVANE_TEST_MAIN(TestPrintCommand)
#include "tst_printcommand.moc"
