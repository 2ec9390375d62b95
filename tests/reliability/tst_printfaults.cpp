// PRINT under faults of the world: the printer vanishing between the check and the job (its
// queue deleted, or its server gone), a full disk under the PDF file offered instead, and a
// cancelled save dialog. Each ends in a clear message, nothing reaches a printer, no file is
// left half written, and the window's fields stay as they were.

#include "shell/runcstfrm.h"
#include "support/castscript.h"
#include "support/cupstestqueue.h"
#include "support/nocupsserver.h"
#include "support/pdftext.h"
#include "support/printedpagecheck.h"
#include "support/testapp.h"
#include "support/windowfixture.h"
#include "system/cupsprinter.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <cups/cups.h>
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <functional>
#include <memory>

namespace {

constexpr auto Vanishing = QLatin1String("skelvane_vanishing");

// Whether this process has mounts of its own, so that a test may mount a small file system
// that nobody else sees and that goes with the process.
bool privateMounts = false;

// Fake around the real CUPS printer, for a fault that the world cannot be timed to give: it
// runs the printer's check, lets the test take the printer away, then hands over the page.
class VanishingPrinter : public Printer
{
public:
    Result print(const PrintedPage &page) override
    {
        const CupsPrinter::Destination destination = m_cups.check();
        checkPassed = destination.problem.isEmpty();
        if (vanish)
            vanish();
        return m_cups.send(destination, page);
    }

    std::function<void()> vanish;
    bool checkPassed = false;

private:
    CupsPrinter m_cups;
};

// A file system of 64 KiB in memory, mounted on a folder, holding `earlier` as reading.pdf
// if it is given, and filled up but for `room` bytes: a real full disk, met by the program
// as by any other file.
class FullDisk
{
public:
    FullDisk(const QString &folder, qint64 room, const QByteArray &earlier)
        : m_folder(QFile::encodeName(folder))
    {
        if (::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=64k") != 0) {
            error = QStringLiteral("mount: %1").arg(QString::fromLocal8Bit(strerror(errno)));
            return;
        }
        m_mounted = true;
        if (!earlier.isEmpty()) {
            QFile file(QDir(folder).filePath(QStringLiteral("reading.pdf")));
            if (!file.open(QIODevice::WriteOnly) || file.write(earlier) != earlier.size()) {
                error = file.errorString();
                return;
            }
        }
        QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            error = filler.errorString();
            return;
        }
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        if (room > 0 && !filler.resize(std::max<qint64>(0, filler.size() - room)))
            error = filler.errorString();
    }
    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    QString error;

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPrintFaults : public QObject
{
    Q_OBJECT

    VanishingPrinter m_printer;
    CupsTestQueue m_queue;
    std::unique_ptr<QTemporaryDir> m_folder;
    bool m_vanishingQueue = false;
    // The real printer, taken away on cue; a person answering the boxes and the file dialog
    // as scripted.
    WindowFixture m_fixture;
    RecordingMessageBoxes &m_messages = m_fixture.fakes().messages;
    RecordingPdfFileDialog &m_pdfFiles = m_fixture.fakes().pdfFiles;
    ScriptedRandom &m_random = m_fixture.fakes().random;
    FixedClock &m_clock = m_fixture.fakes().clock;

    QWidget *control(const char *name) { return m_fixture.control(name); }
    QLineEdit *subjectBox() { return m_fixture.subjectBox(); }
    Runcstfrm *window() { return &m_fixture.mat(); }

    // A reading stands on the blackboard, and the next subject is typed in the box.
    void castAndAnalyse()
    {
        QTest::keyClicks(subjectBox(), QStringLiteral("FIRST"));
        m_random.numbers = castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"});
        QTest::mouseClick(control("Command1"), Qt::LeftButton);
        QTest::mouseClick(control("Command4"), Qt::LeftButton);
        QTest::keyClicks(subjectBox(), QStringLiteral("NEXT"));
    }

    // A folder on a full disk, ready for the test to write into; skips without root.
    QString fullDiskFolder(std::unique_ptr<FullDisk> &disk, qint64 room, const QByteArray &earlier)
    {
        if (!privateMounts)
            return {};
        const QString folder = m_folder->filePath(QStringLiteral("disk"));
        QDir().mkpath(folder);
        disk = std::make_unique<FullDisk>(folder, room, earlier);
        if (!disk->error.isEmpty()) {
            qWarning("%s", qPrintable(disk->error));
            return {};
        }
        return folder;
    }

    // Where the PDF file offered instead is saved: "" nowhere (the dialog is cancelled),
    // "full disk" on a full disk (empty if none can be mounted), any other name in the test's
    // folder.
    QString savedPath(const QString &file, std::unique_ptr<FullDisk> &disk)
    {
        if (file == QLatin1String("full disk")) {
            const QString folder = fullDiskFolder(disk, 0, {});
            return folder.isEmpty() ? QString()
                                    : QDir(folder).filePath(QStringLiteral("reading.pdf"));
        }
        return file.isEmpty() ? QString() : m_folder->filePath(file);
    }

    // The printer vanishes once PRINT has found it ready: its queue is deleted, or the
    // server goes ("server gone": what serverGone holds stands in for it).
    void vanishAtPrint(const QString &fault, std::unique_ptr<NoCupsServer> &serverGone)
    {
        if (fault == QLatin1String("queue deleted")) {
            QVERIFY(m_queue.addQueue(Vanishing));
            m_vanishingQueue = true;
            QVERIFY(m_queue.makeDefault(Vanishing));
            m_printer.vanish = [this] {
                m_vanishingQueue = !m_queue.removeQueue(Vanishing);
                QVERIFY(!m_vanishingQueue);
            };
        } else {
            const QString nowhere = m_folder->filePath(QStringLiteral("no-server.sock"));
            m_printer.vanish = [&serverGone, nowhere] {
                serverGone = std::make_unique<NoCupsServer>(nowhere);
            };
        }
    }

    // The user was told of `problem` and offered a PDF file instead, and the dialog was
    // opened if the offer was taken; a file on a full disk (`fullDiskPath`) is reported as
    // not written, and nothing of it is left beside the filler.
    void checkOffered(const QString &problem, bool accept, const QString &fullDiskPath)
    {
        QVERIFY(!m_messages.shown.isEmpty());
        const RecordingMessageBoxes::Shown offer = m_messages.shown[0];
        QVERIFY(offer.question);
        QCOMPARE(offer.icon, MessageBoxes::Icon::Warning);
        const QString opening = QStringLiteral("The reading could not be printed.\n\n");
        const QString closing = QStringLiteral("\n\nDo you want to save it as a PDF file instead?");
        QVERIFY2(offer.text.startsWith(opening + problem) && offer.text.endsWith(closing),
                 qPrintable(offer.text));
        QCOMPARE(m_pdfFiles.asked, accept ? 1 : 0);
        if (accept && !fullDiskPath.isEmpty()) {
            QCOMPARE(m_messages.shown.size(), 2);
            QCOMPARE(m_messages.shown[1].text, "The file " +
                                                   QDir::toNativeSeparators(fullDiskPath) +
                                                   " could not be written.");
            QCOMPARE(m_messages.shown[1].icon, MessageBoxes::Icon::Warning);
            QCOMPARE(QDir(QFileInfo(fullDiskPath).path()).entryList(QDir::Files),
                     QStringList{QStringLiteral("filler")});
        } else {
            QCOMPARE(m_messages.shown.size(), 1);
        }
    }

private Q_SLOTS:
    void init()
    {
        m_printer.vanish = nullptr;
        m_printer.checkPassed = false;
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_queue.resetIfAvailable());
        m_fixture.start({.printer = &m_printer});
    }

    void cleanup()
    {
        m_fixture.stop();
        m_folder.reset();
        if (m_queue.available()) {
            if (m_vanishingQueue)
                m_queue.removeQueue(Vanishing);
            m_vanishingQueue = false;
            m_queue.makeDefault(m_queue.name());
            m_queue.restore();
        }
    }

    // The printer goes away after PRINT found it ready and before the page reaches it. The
    // user is told that the page was not printed and offered a PDF file: No leaves it, a
    // cancelled dialog writes nothing, Yes writes the page, and a full disk is reported.
    // No page reaches any printer, and the window's fields stay as they were.
    void printerVanishes_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("file"); // "" cancels; "full disk" lies on a full disk
        QTest::addColumn<QString>("problem");
        const QString deleted = QStringLiteral("The printer \"skelvane_vanishing\" did not take "
                                               "the page.");
        const QString gone = QStringLiteral("The printer \"skelvane_test\" did not take the page.");
        QTest::newRow("queue deleted, declined") << "queue deleted" << false << "" << deleted;
        QTest::newRow("queue deleted, dialog cancelled")
            << "queue deleted" << true << "" << deleted;
        QTest::newRow("queue deleted, saved")
            << "queue deleted" << true << "reading.pdf" << deleted;
        QTest::newRow("queue deleted, full disk")
            << "queue deleted" << true << "full disk" << deleted;
        QTest::newRow("server gone, declined") << "server gone" << false << "" << gone;
        QTest::newRow("server gone, dialog cancelled") << "server gone" << true << "" << gone;
        QTest::newRow("server gone, saved") << "server gone" << true << "reading.pdf" << gone;
        QTest::newRow("server gone, full disk") << "server gone" << true << "full disk" << gone;
    }
    void printerVanishes()
    {
        QFETCH(QString, fault);
        QFETCH(bool, accept);
        QFETCH(QString, file);
        QFETCH(QString, problem);
        if (!m_queue.available())
            QSKIP(CupsTestQueue::skipReason());
        std::unique_ptr<FullDisk> disk;
        const QString path = savedPath(file, disk);
        if (file == QLatin1String("full disk") && path.isEmpty())
            QSKIP("a full disk needs a small file system mounted, which needs root");
        std::unique_ptr<NoCupsServer> serverGone;
        vanishAtPrint(fault, serverGone);
        if (QTest::currentTestFailed())
            return;
        const int jobsBefore = m_queue.jobCount();
        castAndAnalyse();
        const DisplayState before = window()->state();
        const PrintedPage page = printedPage(before, m_clock.now(), m_clock.locale());
        m_messages.answers = {accept};
        m_pdfFiles.answer = path;

        QTest::keyClick(subjectBox(), Qt::Key_F8);

        QVERIFY2(m_printer.checkPassed, "the printer was not ready before it vanished");
        checkOffered(problem, accept, file == QLatin1String("full disk") ? path : QString());
        if (QTest::currentTestFailed())
            return;
        const bool written = accept && file == QLatin1String("reading.pdf");
        QCOMPARE(!path.isEmpty() && QFile::exists(path), written);
        if (written) {
            const QString checked = checkPrintedPdf(PdfText::read(path), page);
            QVERIFY2(checked.isEmpty(), qPrintable(checked));
        }
        QCOMPARE(window()->state(), before);
        QCOMPARE(subjectBox()->text(), QStringLiteral("NEXT"));

        // The window goes on working.
        QTest::keyClick(subjectBox(), Qt::Key_F7);
        QCOMPARE(window()->state().title, QStringLiteral("   O.K.  READY"));

        serverGone.reset();
        QTRY_VERIFY_WITH_TIMEOUT(m_queue.idle(), PrintTimeout);
        QCOMPARE(m_queue.jobCount(), jobsBefore);
        QCOMPARE(m_queue.pdfFiles(), QStringList());
    }

    // A PDF file written to a full disk fails as a whole: the writer says so, a reading saved
    // there before stays as it was, and no part of the new file is left behind.
    void pdfOnFullDisk_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("earlierFile");
        QTest::newRow("no room at all") << qint64(0) << false;
        QTest::newRow("room for part of the page") << qint64(8192) << false;
        QTest::newRow("no room, over an earlier reading") << qint64(0) << true;
        QTest::newRow("room for part, over an earlier reading") << qint64(8192) << true;
    }
    void pdfOnFullDisk()
    {
        QFETCH(qint64, room);
        QFETCH(bool, earlierFile);
        castAndAnalyse();
        const PrintedPage page = printedPage(window()->state(), m_clock.now(), m_clock.locale());
        const QByteArray earlier =
            earlierFile ? QByteArray("%PDF-1.4 an earlier reading") : QByteArray();
        std::unique_ptr<FullDisk> disk;
        const QString folder = fullDiskFolder(disk, room, earlier);
        if (folder.isEmpty())
            QSKIP("a full disk needs a small file system mounted, which needs root");
        const QString path = QDir(folder).filePath(QStringLiteral("reading.pdf"));
        // The page does not fit into the room left.
        const QString elsewhere = m_folder->filePath(QStringLiteral("whole.pdf"));
        QVERIFY(writePrintedPagePdf(page, elsewhere));
        QVERIFY(QFileInfo(elsewhere).size() > room);

        QVERIFY(!writePrintedPagePdf(page, path));

        QStringList expected{QStringLiteral("filler")};
        if (earlierFile)
            expected << QStringLiteral("reading.pdf");
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
        if (earlierFile)
            QCOMPARE(contents(path), earlier);
    }
};

int main(int argc, char *argv[])
{
    // Before any thread starts: mounts of this process's own, which nobody else sees and
    // which end with it. Only root may have them.
    privateMounts = ::unshare(CLONE_NEWNS) == 0 &&
                    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    QApplication app(argc, argv);
    prepareTestApplication();
    TestPrintFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printfaults.moc"
