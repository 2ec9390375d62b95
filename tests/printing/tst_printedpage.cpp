// The printed reading without a printer: its lines, the two refusals, and the page as
// drawn into a PDF file and read back with poppler.

#include "core/displaystate.h"
#include "core/product.h"
#include "printing/printedpage.h"
#include "printing/printrefusal.h"
#include "support/pdftext.h"
#include "support/printedpagecheck.h"

#include <QDateTime>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

// The refusal table carries PrintRefusal as a column, so the type must be known to Qt's metatype
// system. The macro has to stand at global scope, before the class and outside the unnamed
// namespace.
Q_DECLARE_METATYPE(PrintRefusal)

namespace {

// The exact text that makes PRINT refuse when it stands as the present reading. The refusal rows
// use it whole and also in near copies, so a change to even its full stop must be made in those
// rows too.
QString guidance()
{
    return QStringLiteral("WITH REGARD TO THE ISSUE IN HAND.");
}

// The last line: the program's version and its web page.
QString footer()
{
    // Ten blanks separate the version from the web page. SKELVANE_WEB_PAGE must be a string
    // literal, because it is joined to the blanks at compile time inside QStringLiteral.
    return QStringLiteral("Skelvane v.") + Product::Version +
           QStringLiteral("          " SKELVANE_WEB_PAGE);
}

} // namespace

// The tests go from the inside out: a sample DisplayState is turned into lines by printedPage, the
// lines are compared directly, or writePrintedPagePdf draws them and PdfText reads them back for
// checkPrintedPdf, which returns an empty string when the file matches the page. The refusal is
// tested on the state alone. All tests share one temporary folder, so rows of a test that use the
// same file name overwrite each other's file.
class TestPrintedPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private Q_SLOTS:
    // The fourteen lines in their order and sizes, the date in the locale's long format,
    // the time in its long time format without the zone, the subject and the blackboard rows
    // unchanged.
    void lines_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("dateLine");
        QTest::addColumn<QString>("timeLine");
        QTest::addColumn<QString>("subjectLine");
        const QTime morning(10, 16, 5);
        const QTime afternoon(15, 4, 9);
        // The subject brings its own blanks: "ASSESSMENT - " followed by " LOVE " gives two blanks
        // before the word and one after it. Expected dates and times rest on the locale data that
        // Qt ships with, so another Qt release can change them.
        QTest::newRow("LOVE icon, British English")
            << " LOVE "
            << "en_GB" << SampleMoment.time() << "SKELVANE - Wednesday, 3 June 2026"
            << "RUNES CAST AT - 14:05:09"
            << "ASSESSMENT -  LOVE ";
        QTest::newRow("typed subject, American English")
            << "my house"
            << "en_US" << SampleMoment.time() << "SKELVANE - Wednesday, June 3, 2026"
            << "RUNES CAST AT - 2:05:09 PM"
            << "ASSESSMENT - my house";
        // With no subject the line is still printed and keeps the blank after its dash.
        QTest::newRow("empty subject, German")
            << ""
            << "de_DE" << SampleMoment.time() << "SKELVANE - Mittwoch, 3. Juni 2026"
            << "RUNES CAST AT - 14:05:09"
            << "ASSESSMENT - ";
        // The time of day in the locale's order and separators, with seconds, without
        // the zone its long format ends or starts with.
        QTest::newRow("morning, American English")
            << " LOVE "
            << "en_US" << morning << "SKELVANE - Wednesday, June 3, 2026"
            << "RUNES CAST AT - 10:16:05 AM"
            << "ASSESSMENT -  LOVE ";
        QTest::newRow("afternoon, American English")
            << " LOVE "
            << "en_US" << afternoon << "SKELVANE - Wednesday, June 3, 2026"
            << "RUNES CAST AT - 3:04:09 PM"
            << "ASSESSMENT -  LOVE ";
        QTest::newRow("morning, German")
            << " LOVE "
            << "de_DE" << morning << "SKELVANE - Mittwoch, 3. Juni 2026"
            << "RUNES CAST AT - 10:16:05"
            << "ASSESSMENT -  LOVE ";
        QTest::newRow("afternoon, German")
            << " LOVE "
            << "de_DE" << afternoon << "SKELVANE - Mittwoch, 3. Juni 2026"
            << "RUNES CAST AT - 15:04:09"
            << "ASSESSMENT -  LOVE ";
        QTest::newRow("morning, C") << " LOVE "
                                    << "C" << morning << "SKELVANE - Wednesday, 3 June 2026"
                                    << "RUNES CAST AT - 10:16:05"
                                    << "ASSESSMENT -  LOVE ";
        // Here the zone stands before the time, so cutting only at the end of the text would leave
        // it in.
        QTest::newRow("zone first, Chinese")
            << " LOVE "
            << "zh_CN" << afternoon << "SKELVANE - 2026年6月3日星期三"
            << "RUNES CAST AT - 15:04:09"
            << "ASSESSMENT -  LOVE ";
        // The brackets around the zone must go together with it, leaving neither "()" nor a blank
        // after the seconds.
        QTest::newRow("zone in brackets, Spanish")
            << " LOVE "
            << "es_ES" << morning << "SKELVANE - miércoles, 3 de junio de 2026"
            << "RUNES CAST AT - 10:16:05"
            << "ASSESSMENT -  LOVE ";
        // The "ч." belongs to the time format itself and stays; only the zone that follows it is
        // dropped.
        QTest::newRow("quoted text before the zone, Bulgarian")
            << " LOVE "
            << "bg_BG" << afternoon << "SKELVANE - сряда, 3 юни 2026 г."
            << "RUNES CAST AT - 15:04:09 ч."
            << "ASSESSMENT -  LOVE ";
        // The comma that joins the zone to the time goes too, while the day period before it
        // stays.
        QTest::newRow("zone after a comma, Albanian")
            << " LOVE "
            << "sq_AL" << afternoon << "SKELVANE - e mërkurë, 3 qershor 2026"
            << "RUNES CAST AT - 3:04:09 E PASDITES"
            << "ASSESSMENT -  LOVE ";
    }
    void lines()
    {
        QFETCH(QString, subject);
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        QFETCH(QString, dateLine);
        QFETCH(QString, timeLine);
        QFETCH(QString, subjectLine);
        const PrintedPage expected{
            {"", 16},
            {dateLine, 16},
            {"", 12},
            {timeLine, 12},
            {"", 12},
            {subjectLine, 12},
            {"", 12},
            {"THE ANALYSIS OF THIS RUNE SPREAD APPEARS TO INDICATE THAT ", 12},
            {"CURRENTLY YOU ARE THINKING TOO MUCH ABOUT YOURSELF.", 12},
            {"THE RUNES SUGGEST THAT YOU DO NOT RESIST CHANGE.", 12},
            {"IN THE FUTURE YOU WILL ENJOY THE FRUITS OF LIFE.", 12},
            {"", 12},
            {footer(), 8},
            {"", 8},
        };
        const PrintedPage page = printedPage(sampleReading(subject),
                                             QDateTime(SampleMoment.date(), time), QLocale(locale));
        // A failed comparison leaves the function, so the loop below cannot index past the end of
        // the shorter list.
        QCOMPARE(page.size(), expected.size());
        for (int i = 0; i < page.size(); ++i) {
            QCOMPARE(page[i].text, expected[i].text);
            QCOMPARE(page[i].pointSize, expected[i].pointSize);
        }
    }

    // Each run prints the moment it runs at; the fields it prints come as they stand.
    void linesFollowTheMomentAndTheFields()
    {
        DisplayState state = sampleReading(QStringLiteral(" WORK "));
        state.futureReading = QStringLiteral("      ");
        const QLocale locale(QStringLiteral("en_GB"));
        const PrintedPage first = printedPage(state, SampleMoment, locale);
        // One day and 3600 seconds after 3 June 14:05:09 is 4 June 15:05:09, so both the date line
        // and the time line have to change.
        const PrintedPage later = printedPage(state, SampleMoment.addDays(1).addSecs(3600), locale);
        QCOMPARE(first[1].text, QStringLiteral("SKELVANE - Wednesday, 3 June 2026"));
        QCOMPARE(later[1].text, QStringLiteral("SKELVANE - Thursday, 4 June 2026"));
        QCOMPARE(later[3].text, QStringLiteral("RUNES CAST AT - 15:05:09"));
        QCOMPARE(first[10].text, QStringLiteral("IN THE FUTURE       "));
        QCOMPARE(first[5].text, QStringLiteral("ASSESSMENT -  WORK "));
    }

    // In every locale Qt knows the time keeps its seconds and loses its zone, with nothing
    // left of the brackets, blanks or comma that joined the zone to the time.
    void timeInEveryLocale()
    {
        // 47 differs from the hour and the minute, so finding it in the line can only mean that
        // the seconds were printed.
        const QDateTime now(SampleMoment.date(), QTime(10, 16, 47));
        const QString zone = now.timeZoneAbbreviation();
        // Every string contains the empty string, so an empty abbreviation would make the zone
        // check below fail for each locale.
        QVERIFY(!zone.isEmpty());
        const QString prefix = QStringLiteral("RUNES CAST AT - ");
        const QList<QLocale> locales = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale &locale : locales) {
            const QString line = printedPage(sampleReading(QString()), now, locale).at(3).text;
            // The loop has no data rows to name a failure, so each message carries the locale's
            // name and the whole line.
            const QString where = locale.name() + QStringLiteral(": ") + line;
            QVERIFY2(line.startsWith(prefix), qPrintable(where));
            const QString time = line.mid(prefix.size());
            // The number is written by the locale itself, because some locales use digits other
            // than 0 to 9.
            QVERIFY2(time.contains(locale.toString(47)), qPrintable(where));
            QVERIFY2(!time.contains(zone), qPrintable(where));
            // A blank left at either end by the removed zone makes the trimmed text differ.
            QVERIFY2(time == time.trimmed(), qPrintable(where));
            QVERIFY2(!time.startsWith(u',') && !time.endsWith(u','), qPrintable(where));
            QVERIFY2(!time.contains(QStringLiteral("()")) && !time.contains(QStringLiteral("[]")),
                     qPrintable(where));
        }
    }

    // Text8 empty refuses first; then the guidance in Text5, compared exactly; else print.
    void refusal_data()
    {
        QTest::addColumn<QString>("futureHeading");
        QTest::addColumn<QString>("presentReading");
        QTest::addColumn<PrintRefusal>("refusal");
        QTest::newRow("reading") << "IN THE FUTURE"
                                 << "YOU ARE THINKING TOO MUCH ABOUT YOURSELF."
                                 << PrintRefusal::None;
        QTest::newRow("no analysis") << ""
                                     << "" << PrintRefusal::NothingToPrint;
        QTest::newRow("guidance") << "IN THE FUTURE" << guidance() << PrintRefusal::GuidanceStands;
        // Both reasons to refuse hold here, so the result shows which one is tested first.
        QTest::newRow("empty heading before guidance")
            << "" << guidance() << PrintRefusal::NothingToPrint;
        // The heading is tested for emptiness without trimming: one blank is enough to let the
        // page print, even with an empty reading.
        QTest::newRow("heading of blanks is not empty") << " "
                                                        << "" << PrintRefusal::None;
        QTest::newRow("guidance without full stop")
            << "IN THE FUTURE"
            << "WITH REGARD TO THE ISSUE IN HAND" << PrintRefusal::None;
        QTest::newRow("guidance in lower case")
            << "IN THE FUTURE"
            << "with regard to the issue in hand." << PrintRefusal::None;
        QTest::newRow("guidance with trailing blank")
            << "IN THE FUTURE" << guidance() + " " << PrintRefusal::None;
    }
    void refusal()
    {
        QFETCH(QString, futureHeading);
        QFETCH(QString, presentReading);
        QFETCH(PrintRefusal, refusal);
        DisplayState state = sampleReading(QStringLiteral(" LOVE "));
        state.futureHeading = futureHeading;
        state.presentReading = presentReading;
        QCOMPARE(printRefusal(state), refusal);
    }

    // Start-up shows no reading.
    void refusalAtStartUp()
    {
        const Catalogue catalogue;
        QCOMPARE(printRefusal(DisplayState::startUp(catalogue)), PrintRefusal::NothingToPrint);
    }

    // Drawn into a PDF file, the page reads back with its lines in order, its sizes in the
    // ratio 16 : 12 : 8, two blanks before " LOVE ", runes as runes and its empty lines as
    // space.
    void pdfReadsBack_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::newRow("LOVE icon") << " LOVE ";
        QTest::newRow("empty subject") << "";
        // Runs of two and three blanks would show up any collapsing of blanks in the drawing or
        // the reading back.
        QTest::newRow("subject with inner blanks") << "MY  NEW   HOUSE";
        QTest::newRow("subject of runes") << "ᚠᚢᚦᚨᚱᚲ";
    }
    void pdfReadsBack()
    {
        QFETCH(QString, subject);
        const PrintedPage page =
            printedPage(sampleReading(subject), SampleMoment, QLocale(QStringLiteral("en_GB")));
        const QString file = m_folder.filePath(QStringLiteral("page.pdf"));
        // The file name is the same for each row, so a failed write must stop the test here;
        // otherwise the page of the row before could be read instead.
        QVERIFY(writePrintedPagePdf(page, file));
        const QString problem = checkPrintedPdf(PdfText::read(file), page);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The check itself tells a wrong page from the right one.
    void pdfCheckCatchesDifferences_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("one blank instead of two") << 5 << "ASSESSMENT - LOVE " << 12;
        QTest::newRow("subject at 16 points") << 5 << "ASSESSMENT -  LOVE " << 16;
        QTest::newRow("footer at 12 points") << 12 << footer() << 12;
        QTest::newRow("an empty line printed") << 6 << "X" << 12;
    }
    void pdfCheckCatchesDifferences()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(int, pointSize);
        const PrintedPage page = printedPage(sampleReading(QStringLiteral(" LOVE ")), SampleMoment,
                                             QLocale(QStringLiteral("en_GB")));
        PrintedPage wrong = page;
        wrong[line] = {text, pointSize};
        const QString file = m_folder.filePath(QStringLiteral("wrong.pdf"));
        QVERIFY(writePrintedPagePdf(wrong, file));
        // The spoilt file is compared with the correct page, so the check must return a problem. A
        // check that accepted anything would make the other PDF tests pass without proving a
        // thing.
        QVERIFY(!checkPrintedPdf(PdfText::read(file), page).isEmpty());
        PrintedPage missingEmptyLine = page;
        missingEmptyLine.removeAt(4);
        QVERIFY(writePrintedPagePdf(missingEmptyLine, file));
        QVERIFY(!checkPrintedPdf(PdfText::read(file), page).isEmpty());
    }

    // A reading too wide for the paper wraps onto the next line: no word is lost or cut.
    void longLineWraps()
    {
        DisplayState state = sampleReading(QStringLiteral(" LOVE "));
        // Eight times 20 characters, less the last blank, makes 159, and "CURRENTLY " brings the
        // line to 169. The last blank is trimmed because the wrapped lines are later joined with
        // single blanks and compared exactly.
        state.presentReading =
            QString(QStringLiteral("A VERY LONG READING ")).repeated(8).trimmed();
        const PrintedPage page = printedPage(state, SampleMoment, QLocale(QStringLiteral("en_GB")));
        const QString file = m_folder.filePath(QStringLiteral("long.pdf"));
        QVERIFY(writePrintedPagePdf(page, file));
        const PdfText pdf = PdfText::read(file);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QStringList shown;
        qreal rightmost = 0;
        for (const PdfText::Line &line : pdf.lines) {
            shown << line.text();
            // Words are taken to run from left to right, so the last word's right edge is the
            // line's; each line read must have at least one word.
            rightmost = std::max(rightmost, line.words.constLast().box.right());
        }
        // The index of the line after the analysis heading, where the long reading starts. When
        // the heading is not found, indexOf gives -1 and the sum is 0, which the check for a value
        // above 0 catches.
        const qsizetype present =
            shown.indexOf(
                QStringLiteral("THE ANALYSIS OF THIS RUNE SPREAD APPEARS TO INDICATE THAT")) +
            1;
        const qsizetype action =
            shown.indexOf(QStringLiteral("THE RUNES SUGGEST THAT YOU DO NOT RESIST CHANGE."));
        QVERIFY(present > 0);
        // Unwrapped, the reading takes one line and the next text stands at present + 1; wrapped
        // into two, it stands at present + 2. A text that is not found gives -1 and fails here as
        // well.
        QVERIFY2(action > present + 1, "the line was not wrapped");
        // Wrapping uses up the blank at each break and the join puts it back, so a lost, doubled
        // or split word makes the texts differ.
        QCOMPARE(shown.mid(present, action - present).join(' '),
                 "CURRENTLY " + state.presentReading);
        // The paper is the system's: Letter (612 points wide) where it measures in inches, A4
        // (595) elsewhere; the right margin is 20 mm.
        const qreal paperWidth =
            QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? 612 : 595;
        // A margin of 20 mm is about 56.7 points; testing against 50 leaves nearly 7 points of
        // tolerance for the measured word boxes.
        QVERIFY2(rightmost < paperWidth - 50, qPrintable(QString::number(rightmost)));
    }

    // A file that cannot be written is reported, and nothing is left behind.
    void unwritablePdf()
    {
        const PrintedPage page = printedPage(sampleReading(QStringLiteral(" LOVE ")), SampleMoment,
                                             QLocale(QStringLiteral("en_GB")));
        // An ordinary file takes the place of the folder in the path, so the write fails whatever
        // rights the user running the test has, which a write-protected folder would not ensure.
        QFile plain(m_folder.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString inside = m_folder.filePath(QStringLiteral("plain/page.pdf"));
        QVERIFY(!writePrintedPagePdf(page, inside));
        QVERIFY(!QFile::exists(inside));
    }
};

// Drawing text needs fonts, and so a GUI application object; the guiless test main would not be
// enough here.
QTEST_MAIN(TestPrintedPage)
#include "tst_printedpage.moc"
