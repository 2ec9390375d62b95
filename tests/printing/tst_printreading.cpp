// The print command on the display state alone, without a window: every way it can end.
// PRINT refuses when no reading stands on the blackboard; otherwise it hands the page to
// the printer, and when the printer does not take it the user is told why and offered a PDF
// file of the same page, which they may decline, cancel, or save, or which may fail to be
// written. The printer here answers as each case tells it; the real CUPS queue is printed
// on in tst_printcommand and tst_cupsprinter.

#include "casting/cast.h"
#include "reading/analysis.h"
#include "shell/printcommand.h"
#include "support/castscript.h"
#include "support/fakeseams.h"
#include "support/pdftext.h"
#include "support/printedpagecheck.h"
#include "support/testapp.h"

#include <QTemporaryDir>

#include <memory>

Q_DECLARE_METATYPE(PrintOutcome)

class TestPrintReading : public QObject
{
    Q_OBJECT

    std::unique_ptr<Catalogue> m_catalogue;

    // The display state after the given commands: C a cast, A an analysis.
    DisplayState stateAfter(const QString &commands, FakeSeams &fakes)
    {
        DisplayState state = DisplayState::startUp(*m_catalogue);
        for (const QChar command : commands) {
            if (command == QLatin1Char('C')) {
                fakes.random.numbers = castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"});
                castRunes(state, *m_catalogue, fakes.random);
            } else {
                analyse(state, *m_catalogue, fakes.clock.now().date(), fakes.clock.locale());
            }
        }
        return state;
    }

private Q_SLOTS:
    void initTestCase() { m_catalogue = std::make_unique<Catalogue>(); }

    void outcomes_data()
    {
        QTest::addColumn<QString>("commands");
        QTest::addColumn<QString>("problem"); // the printer's answer; empty: it takes the page
        QTest::addColumn<bool>("accept");     // the answer to the offer of a PDF file
        QTest::addColumn<QString>("file");    // the file chosen; empty: the dialog cancelled
        QTest::addColumn<PrintOutcome>("outcome");
        QTest::addColumn<QStringList>("messages"); // each box: title | icon | text

        const QString none = QStringLiteral("No printer is installed.");
        const QString vanished =
            QStringLiteral("The printer \"skelvane_vanishing\" did not take the page.");
        const auto offer = [](const QString &problem) {
            return QStringLiteral("Skelvane | warning, Yes or No | The reading could not be "
                                  "printed.\n\n") +
                   problem + QStringLiteral("\n\nDo you want to save it as a PDF file instead?");
        };
        const QString nothing = QStringLiteral("Information | information | Nothing to Print.");

        QTest::newRow("start-up: refused")
            << ""
            << "" << true << "reading.pdf" << PrintOutcome::Refused << QStringList{nothing};
        QTest::newRow("cast, no analysis: refused")
            << "C"
            << "" << true << "reading.pdf" << PrintOutcome::Refused << QStringList{nothing};
        QTest::newRow("analysis before any cast: the guidance is not printed")
            << "A"
            << "" << true << "reading.pdf" << PrintOutcome::RefusedGuidance
            << QStringList{QStringLiteral("Skelvane | none | Nothing to Print")};
        QTest::newRow("sent") << "CA"
                              << "" << true << "reading.pdf" << PrintOutcome::Sent << QStringList();
        QTest::newRow("no printer, PDF declined")
            << "CA" << none << false << "reading.pdf" << PrintOutcome::PdfDeclined
            << QStringList{offer(none)};
        QTest::newRow("no printer, dialog cancelled")
            << "CA" << none << true << "" << PrintOutcome::DialogCancelled
            << QStringList{offer(none)};
        QTest::newRow("no printer, saved") << "CA" << none << true << "reading.pdf"
                                           << PrintOutcome::Saved << QStringList{offer(none)};
        QTest::newRow("printer vanished, PDF declined")
            << "CA" << vanished << false << "" << PrintOutcome::PdfDeclined
            << QStringList{offer(vanished)};
        QTest::newRow("printer vanished, saved")
            << "CA" << vanished << true << "reading.pdf" << PrintOutcome::Saved
            << QStringList{offer(vanished)};
        QTest::newRow("printer vanished, write failed")
            << "CA" << vanished << true << "missing folder/reading.pdf" << PrintOutcome::WriteFailed
            << QStringList{
                   offer(vanished),
                   QStringLiteral("Skelvane | warning | The file %1 could not be written.")};
    }
    void outcomes()
    {
        QFETCH(QString, commands);
        QFETCH(QString, problem);
        QFETCH(bool, accept);
        QFETCH(QString, file);
        QFETCH(PrintOutcome, outcome);
        QFETCH(QStringList, messages);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = file.isEmpty() ? QString() : folder.filePath(file);
        FakeSeams fakes;
        fakes.printer.answer = {problem.isEmpty(), problem};
        fakes.messages.answers = {accept};
        fakes.pdfFiles.answer = path;
        const DisplayState state = stateAfter(commands, fakes);
        const PrintedPage page = printedPage(state, fakes.clock.now(), fakes.clock.locale());

        QCOMPARE(printReading(state, fakes.seams(), nullptr), outcome);

        const bool refused =
            outcome == PrintOutcome::Refused || outcome == PrintOutcome::RefusedGuidance;
        QCOMPARE(fakes.printer.pages, refused ? QList<PrintedPage>() : QList<PrintedPage>{page});
        QStringList shown;
        for (const RecordingMessageBoxes::Shown &box : fakes.messages.shown) {
            const char *icons[] = {"none", "information", "question", "warning"};
            shown << box.title + QStringLiteral(" | ") + QLatin1String(icons[int(box.icon)]) +
                         (box.question ? QStringLiteral(", Yes or No") : QString()) +
                         QStringLiteral(" | ") + box.text;
        }
        if (outcome == PrintOutcome::WriteFailed)
            messages.last() = messages.last().arg(QDir::toNativeSeparators(path));
        QCOMPARE(shown, messages);
        const bool offered = !refused && outcome != PrintOutcome::Sent;
        QCOMPARE(fakes.pdfFiles.asked, offered && accept ? 1 : 0);
        QCOMPARE(!path.isEmpty() && QFile::exists(path), outcome == PrintOutcome::Saved);
        if (outcome == PrintOutcome::Saved) {
            // The very page the printer was handed, with its date and time.
            const QString checked = checkPrintedPdf(PdfText::read(path), page);
            QVERIFY2(checked.isEmpty(), qPrintable(checked));
        }
    }
};

SKELVANE_TEST_MAIN(TestPrintReading)
#include "tst_printreading.moc"
