// Qt's print support is loaded at the first print, not at start-up. This program links what
// the program links (the windows and the real seams, with the printer that loads the print
// module) and no print support: none is loaded before PRINT; PRINT on the window loads the
// module from beside the built program, where the program looks first, and with it Qt's print
// support, and the page reaches the CUPS test queue. When the module cannot be loaded, PRINT
// says that printing is not available and offers the PDF file, as for any other failure of
// the printer, and the window's fields stay as they were.

#include "shell/runcstfrm.h"
#include "support/castscript.h"
#include "support/cupstestqueue.h"
#include "support/pdftext.h"
#include "support/printedpagecheck.h"
#include "support/testapp.h"
#include "support/windowfixture.h"
#include "system/printmodule.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

// The files mapped into this process whose paths contain `name`.
QStringList mapped(const QString &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    QStringList files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(qMax(line.indexOf('/'), 0)));
        if (path.startsWith(QLatin1Char('/')) && path.contains(name) && !files.contains(path))
            files << path;
    }
    return files;
}

// Qt's print support library where it is loaded, or nothing.
QString loadedPrintSupport()
{
    return mapped(QStringLiteral("/libQt6PrintSupport.so")).join(QLatin1Char(' '));
}

} // namespace

class TestPrintModule : public QObject
{
    Q_OBJECT

    CupsTestQueue m_queue;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::optional<PrintModule> m_printer;
    WindowFixture m_fixture;
    RecordingMessageBoxes &m_messages = m_fixture.fakes().messages;

    // The window with the print module of these folders as its printer, after CAST and
    // ANALYSIS on the subject LOVE from its icon; the subject box holds NEXT.
    void startWithReading(const QStringList &folders)
    {
        m_printer.emplace(folders);
        m_fixture.start({.printer = &*m_printer});
        QTest::keyClick(m_fixture.subjectBox(), Qt::Key_I, Qt::ControlModifier);
        QTest::mouseClick(m_fixture.control("Image31"), Qt::LeftButton);
        m_fixture.fakes().random.numbers = castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"});
        QTest::mouseClick(m_fixture.control("Command1"), Qt::LeftButton);
        QTest::mouseClick(m_fixture.control("Command4"), Qt::LeftButton);
        QTest::keyClicks(m_fixture.subjectBox(), QStringLiteral("NEXT"));
        QVERIFY(!m_fixture.mat().state().presentReading.isEmpty());
    }

    PrintedPage expectedPage()
    {
        return printedPage(m_fixture.mat().state(), m_fixture.fakes().clock.now(),
                           m_fixture.fakes().clock.locale());
    }

private Q_SLOTS:
    // Nothing this program links loads print support at start-up.
    void initTestCase() { QCOMPARE(loadedPrintSupport(), QString()); }

    void init() { m_folder = std::make_unique<QTemporaryDir>(); }

    void cleanup()
    {
        m_fixture.stop();
        m_printer.reset();
        m_queue.restoreIfAvailable();
    }

    // No module where the printer looks, or a file of its name that is no library: the
    // user is told and offered the PDF file, which holds the same page; nothing is printed
    // or loaded, and the window's fields stay as they were.
    void moduleNotLoaded_data()
    {
        QTest::addColumn<QByteArray>("module"); // what lies under the module's name, if anything
        QTest::addColumn<bool>("save");
        QTest::newRow("no module, declined") << QByteArray() << false;
        QTest::newRow("no module, saved") << QByteArray() << true;
        QTest::newRow("not a library, saved") << QByteArray("not a library\n") << true;
    }
    void moduleNotLoaded()
    {
        QFETCH(QByteArray, module);
        QFETCH(bool, save);
        const QString folder = m_folder->filePath(QStringLiteral("modules"));
        QVERIFY(QDir().mkpath(folder));
        if (!module.isEmpty()) {
            QFile file(QDir(folder).filePath(QLatin1String(PrintModule::FileName)));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(module) == module.size());
        }
        const int jobsBefore = m_queue.available() ? m_queue.jobCount() : 0;
        startWithReading({folder});
        const DisplayState before = m_fixture.mat().state();
        const PrintedPage page = expectedPage();
        const QString pdf = m_folder->filePath(QStringLiteral("reading.pdf"));
        m_messages.answers = {save};
        m_fixture.fakes().pdfFiles.answer = pdf;

        QTest::mouseClick(m_fixture.control("Command3"), Qt::LeftButton);

        QCOMPARE(m_messages.shown.size(), 1);
        QVERIFY(m_messages.shown[0].question);
        QCOMPARE(m_messages.shown[0].icon, MessageBoxes::Icon::Warning);
        QCOMPARE(m_messages.shown[0].text,
                 QStringLiteral("The reading could not be printed.\n\n"
                                "Printing is not available: the print module could not be "
                                "loaded.\n\nDo you want to save it as a PDF file instead?"));
        QCOMPARE(QFile::exists(pdf), save);
        if (save) {
            const QString problem = checkPrintedPdf(PdfText::read(pdf), page);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        QCOMPARE(m_fixture.mat().state(), before);
        QCOMPARE(m_fixture.subjectBox()->text(), QStringLiteral("NEXT"));
        QCOMPARE(loadedPrintSupport(), QString());
        if (m_queue.available())
            QCOMPARE(m_queue.jobCount(), jobsBefore);
    }

    // PRINT loads the module beside the built program, and with it print support; the page
    // reaches the queue as the window's reading, with no message box, and the window's fields
    // stay as they were.
    void printLoadsPrintSupport()
    {
        if (!m_queue.available())
            QSKIP(CupsTestQueue::skipReason());
        QVERIFY(m_queue.reset(PrintTimeout));
        startWithReading(PrintModule::folders(QStringLiteral(PROGRAM_FOLDER)));
        const DisplayState before = m_fixture.mat().state();
        QCOMPARE(loadedPrintSupport(), QString());

        QTest::mouseClick(m_fixture.control("Command3"), Qt::LeftButton);

        QVERIFY2(m_messages.shown.isEmpty(), qPrintable(m_messages.shown.value(0).text));
        QCOMPARE(m_fixture.mat().state(), before);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue.idle() && m_queue.pdfFiles().size() == 1, PrintTimeout);
        const QString problem =
            checkPrintedPdf(PdfText::read(m_queue.pdfFiles().constFirst()), expectedPage());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        QCOMPARE(mapped(QLatin1Char('/') + QLatin1String(PrintModule::FileName)),
                 QStringList{QFileInfo(QDir(QStringLiteral(PROGRAM_FOLDER))
                                           .filePath(QLatin1String(PrintModule::FileName)))
                                 .canonicalFilePath()});
        QVERIFY(!loadedPrintSupport().isEmpty());
    }
};

SKELVANE_TEST_MAIN(TestPrintModule)
#include "tst_printmodule.moc"
