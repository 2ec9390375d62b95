// Runes in the subject reach the printed page as runes: the page that the CUPS test queue
// writes for a reading of a subject of runes reads back with them, and it embeds the face that
// draws them besides the faces of a page of Latin text, which stay as they were.

#include "printing/printedpage.h"
#include "runes/facetable.h"
#include "support/castscript.h"
#include "support/cupstestqueue.h"
#include "support/testapp.h"
#include "support/windowfixture.h"
#include "system/cupsprinter.h"

#include <QGlyphRun>
#include <QLineEdit>
#include <QProcess>
#include <QTextLayout>

#include <algorithm>

namespace {

struct PdfFont
{
    QString name;
    bool embedded = false;
};

// The fonts of a PDF file as poppler's pdffonts lists them, their names without the tag of
// a subset ("ABCDEF+").
QList<PdfFont> pdfFonts(const QString &fileName)
{
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {fileName});
    if (!pdffonts.waitForFinished(PrintTimeout) || pdffonts.exitCode() != 0)
        return {};
    QList<PdfFont> fonts;
    // A header line and a rule, then: name, type (of one or more words), encoding, and the
    // columns emb, sub, uni, object and ID.
    const QStringList lines =
        QString::fromUtf8(pdffonts.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(2)) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        if (columns.size() < 7)
            continue;
        QString name = columns.constFirst();
        if (name.size() > 7 && name.at(6) == u'+')
            name.remove(0, 7);
        fonts.append({name, columns.at(columns.size() - 5) == QLatin1String("yes")});
    }
    return fonts;
}

} // namespace

class TestPrintedRunes : public QObject
{
    Q_OBJECT

    CupsPrinter m_printer;
    CupsTestQueue m_queue;
    WindowFixture m_fixture;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_queue.resetIfAvailable());
        m_fixture.start({.printer = &m_printer});
    }

    void cleanup()
    {
        m_fixture.stop();
        m_queue.restoreIfAvailable();
    }

    // A reading of "FUTHARK" and then one of the stones' letters typed as the subject, each
    // cast, analysed and printed: the second page reads back with the runes after
    // "ASSESSMENT - ", and lists the first page's fonts and one more, the face that draws
    // the runes, every font embedded.
    void printsRunes()
    {
        if (!m_queue.available())
            QSKIP(CupsTestQueue::skipReason());
        QString runes;
        for (int face = 1; face <= UprightCount; ++face)
            if (const char32_t glyph = faceRow(face).glyph)
                runes += QString::fromUcs4(&glyph, 1);

        QList<QList<PdfFont>> fonts;
        QString text;
        PrintedPage runePage;
        for (const QString &subject : {QStringLiteral("FUTHARK"), runes}) {
            m_queue.emptyPdfFolder();
            QLineEdit *box = m_fixture.subjectBox();
            box->selectAll();
            // Key by key, as a runic keyboard layout sends them.
            for (const QChar letter : subject)
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter), {});
            m_fixture.fakes().random.numbers = castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"});
            m_fixture.click("Command1");
            m_fixture.click("Command4");
            m_fixture.click("Command3");
            QTRY_VERIFY_WITH_TIMEOUT(m_queue.idle() && m_queue.pdfFiles().size() == 1,
                                     PrintTimeout);
            QVERIFY(m_fixture.fakes().messages.shown.isEmpty());
            const QString file = m_queue.pdfFiles().constFirst();
            fonts << pdfFonts(file);
            QProcess pdftotext;
            pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
            QVERIFY(pdftotext.waitForFinished(PrintTimeout));
            text = QString::fromUtf8(pdftotext.readAllStandardOutput());
            runePage = printedPage(m_fixture.mat().state(), m_fixture.fakes().clock.now(),
                                   m_fixture.fakes().clock.locale());
        }
        // The subject's line, read as plain text: pdftotext's word boxes end lower in the
        // runic face, for its deeper descent, and checkPrintedPdf() takes them for a line of
        // their own.
        QCOMPARE(runePage.at(5).text, "ASSESSMENT - " + runes);
        QVERIFY2(text.split(u'\n').contains(runePage.at(5).text), qPrintable(text));

        // The face the page's font falls back to for the runes, as Qt lays them out.
        QTextLayout layout(runes, QFont());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1);
        const QString runicFace = runs.constFirst().rawFont().familyName().remove(u' ');

        const QList<PdfFont> &latinFonts = fonts.at(0);
        QList<PdfFont> runeFonts = fonts.at(1);
        QVERIFY(!latinFonts.isEmpty());
        for (const PdfFont &font : runeFonts)
            QVERIFY2(font.embedded, qPrintable(font.name));
        for (const PdfFont &font : latinFonts) {
            const auto same = [&](const PdfFont &other) { return other.name == font.name; };
            QVERIFY2(std::count_if(runeFonts.cbegin(), runeFonts.cend(), same) == 1,
                     qPrintable(font.name));
            runeFonts.removeIf(same);
        }
        QCOMPARE(runeFonts.size(), 1);
        QVERIFY2(runeFonts.constFirst().name.startsWith(runicFace),
                 qPrintable(runeFonts.constFirst().name + " is not " + runicFace));
    }
};

SKELVANE_TEST_MAIN(TestPrintedRunes)
#include "tst_printedrunes.moc"
