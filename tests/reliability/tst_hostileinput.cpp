// Hostile subjects at the subject box, one of each kind of the corpus (hostiletexts.cpp): a
// million characters, combining marks, right-to-left text and the controls that turn it,
// emoji, lone surrogates, control characters and line breaks, typed, inserted or pasted
// from the clipboard. Nothing crashes; the box holds what
// a single-line field takes of it; CAST and ANALYSIS move it unchanged into the assessed
// subject; the printed page carries it unchanged, wrapped within the paper and as far as the
// page can show it, with the whole reading still on the page; and the window stays usable.

#include "core/product.h"
#include "hostiletexts.h"
#include "shell/runcstfrm.h"
#include "support/castscript.h"
#include "support/cupstestqueue.h"
#include "support/pdftext.h"
#include "support/testapp.h"
#include "support/windowfixture.h"
#include "system/cupsprinter.h"

#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

QString surrogate(char16_t unit)
{
    return QString(QChar(unit));
}

// Where two texts first differ, for a message that does not print a million characters.
QString difference(const QString &actual, const QString &expected)
{
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return QStringLiteral("%1 characters where %2 were expected; they differ from character %3")
        .arg(actual.size())
        .arg(expected.size())
        .arg(at);
}

QString withoutBlanks(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

} // namespace

class TestHostileInput : public QObject
{
    Q_OBJECT

    CupsPrinter m_printer;
    CupsTestQueue m_queue;
    QTemporaryDir m_folder;
    // The real printer; a person answering the boxes as scripted.
    WindowFixture m_fixture;
    RecordingMessageBoxes &m_messages = m_fixture.fakes().messages;
    ScriptedRandom &m_random = m_fixture.fakes().random;
    FixedClock &m_clock = m_fixture.fakes().clock;

    QWidget *control(const char *name) { return m_fixture.control(name); }
    QLineEdit *subjectBox() { return m_fixture.subjectBox(); }
    QString field(const char *name) { return m_fixture.control<QLineEdit>(name)->text(); }
    Runcstfrm *window() { return &m_fixture.mat(); }

    // The text goes into the subject box as the user puts it there: typed key by key (a key
    // may carry a pair of surrogates, as an input method sends an emoji), inserted at the
    // cursor, or pasted from the clipboard with Ctrl+V.
    void enter(const QString &text, const QString &how)
    {
        QLineEdit *box = subjectBox();
        if (how == QLatin1String("typed")) {
            for (qsizetype i = 0; i < text.size(); ++i) {
                QString unit(text[i]);
                if (text[i].isHighSurrogate() && i + 1 < text.size() &&
                    text[i + 1].isLowSurrogate())
                    unit += text[++i];
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, unit, Qt::NoModifier);
            }
        } else if (how == QLatin1String("inserted")) {
            box->insert(text);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
    }

    void castAndAnalyse()
    {
        m_random.numbers = castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"});
        QTest::mouseClick(control("Command1"), Qt::LeftButton);
        QTest::mouseClick(control("Command4"), Qt::LeftButton);
    }

    // The page's text read back: the reading's rows and the footer stand on it whole, no word
    // runs past the paper's right edge, and what shows of the subject is its beginning.
    void checkPage(const PdfText &pdf, const QString &subject, bool readable)
    {
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QCOMPARE(pdf.pages, 1);
        QStringList lines;
        for (const PdfText::Line &line : pdf.lines) {
            lines << line.text();
            for (const PdfText::Word &word : line.words)
                QVERIFY2(word.box.right() <= pdf.pageSize.width(),
                         qPrintable(
                             QStringLiteral("\"%1\" runs off the paper").arg(word.text.left(40))));
        }
        const qsizetype assessment =
            lines.indexOf(QRegularExpression(QStringLiteral("ASSESSMENT -.*")));
        const qsizetype sentence = lines.indexOf(
            QStringLiteral("THE ANALYSIS OF THIS RUNE SPREAD APPEARS TO INDICATE THAT"));
        QVERIFY(assessment >= 0);
        QVERIFY(sentence > assessment);
        QCOMPARE(lines.value(sentence + 1), "CURRENTLY " + field("Text5"));
        QCOMPARE(lines.value(sentence + 2), "THE RUNES SUGGEST " + field("Text7"));
        QCOMPARE(lines.value(sentence + 3), "IN THE FUTURE " + field("Text9"));
        QVERIFY2(
            lines.value(sentence + 4).startsWith(QStringLiteral("Skelvane v.") + Product::Version),
            qPrintable(lines.value(sentence + 4)));
        if (!readable)
            return;
        const QString shown =
            withoutBlanks(lines.mid(assessment, sentence - assessment).join(QString()))
                .mid(QStringLiteral("ASSESSMENT-").size());
        QVERIFY2(withoutBlanks(subject).startsWith(shown),
                 qPrintable(QStringLiteral("the page shows \"%1\"").arg(shown.left(80))));
        QVERIFY2(shown.size() >= std::min<qsizetype>(withoutBlanks(subject).size(), 100),
                 qPrintable(QStringLiteral("only \"%1\" of the subject shows").arg(shown)));
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_queue.resetIfAvailable());
        m_fixture.start({.printer = &m_printer});
    }

    void cleanup() { m_fixture.stop(); }

    void subjects_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("typedAs"); // what the box takes from the keys, if not the text
        QTest::addColumn<bool>("readable");   // poppler reads the subject back as it stands

        for (const HostileKind &kind : hostileKinds()) {
            if (kind.subject.isEmpty())
                continue;
            for (const char *how : {"typed", "inserted", "pasted"}) {
                if (qstrcmp(how, "typed") == 0 && kind.subject.size() > 5000)
                    continue; // a million keys take minutes; the clipboard is the way
                QString typedAs = kind.subject;
                if (!kind.typeable) {
                    // A key that carries no printable character (a control character, half
                    // a surrogate pair, a line break, a noncharacter) enters nothing; format
                    // characters such as the joiners and direction marks do enter.
                    typedAs.clear();
                    for (qsizetype i = 0; i < kind.subject.size(); ++i) {
                        const QChar c = kind.subject[i];
                        if (c.isHighSurrogate() && i + 1 < kind.subject.size() &&
                            kind.subject[i + 1].isLowSurrogate()) {
                            typedAs += c;
                            typedAs += kind.subject[++i];
                        } else if (c.isPrint() || c.category() == QChar::Other_Format) {
                            typedAs += c;
                        }
                    }
                }
                QTest::addRow("%s, %s", kind.name, how)
                    << kind.subject << QString::fromLatin1(how) << typedAs << kind.readable;
            }
        }
    }
    void subjects()
    {
        QFETCH(QString, text);
        QFETCH(QString, how);
        QFETCH(QString, typedAs);
        QFETCH(bool, readable);
        QLineEdit *box = subjectBox();
        const QString expected =
            how == QLatin1String("typed") ? typedAs : text.left(box->maxLength());

        enter(text, how);
        QVERIFY2(box->text() == expected, qPrintable(difference(box->text(), expected)));
        QVERIFY(window()->state().subject == expected);
        QVERIFY(!window()->grab().isNull());

        castAndAnalyse();
        QVERIFY2(window()->state().assessedSubject == expected,
                 qPrintable(difference(window()->state().assessedSubject, expected)));
        QCOMPARE(box->text(), QString());
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(window()->state().message, QStringLiteral("ANALYSIS COMPLETE"));
        QVERIFY(!window()->grab().isNull());

        const PrintedPage page = printedPage(window()->state(), m_clock.now(), m_clock.locale());
        QVERIFY(page.value(5).text == QStringLiteral("ASSESSMENT - ") + expected);
        const QString file = m_folder.filePath(QStringLiteral("page.pdf"));
        QVERIFY(writePrintedPagePdf(page, file));
        checkPage(PdfText::read(file), expected, readable);
        if (QTest::currentTestFailed())
            return;

        // The window goes on working: a new subject, CLEAR, CAST.
        QTest::keyClicks(box, QStringLiteral("NEXT"));
        QCOMPARE(box->text(), QStringLiteral("NEXT"));
        QTest::keyClick(box, Qt::Key_F7);
        QCOMPARE(window()->state().title, QStringLiteral("   O.K.  READY"));
        QCOMPARE(box->text(), QString());
        m_random.numbers = castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"});
        QTest::keyClick(box, Qt::Key_F5);
        QCOMPARE(window()->state().stateMarker, QStringLiteral("1"));
        QVERIFY(m_messages.shown.isEmpty());
    }

    // A hostile subject through the real printer: the CUPS test queue prints the page with
    // the whole reading on it, the subject wrapped within the paper.
    void hostileSubjectOnThePrinter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::newRow("a million characters")
            << hostileKind("a million characters").subject << true;
        QTest::newRow("a long word") << repeatedTo(QStringLiteral("W"), 3000) << true;
        QTest::newRow("every kind of text")
            << QStringLiteral("A\u0308 \u05E9\u05DC\u05D5\u05DD \U0001F600 \u202Eabc\u202C\n"
                              "x\u0007y") +
                   surrogate(0xD800)
            << false;
    }
    void hostileSubjectOnThePrinter()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        if (!m_queue.available())
            QSKIP(CupsTestQueue::skipReason());
        enter(text, QStringLiteral("pasted"));
        const QString expected = subjectBox()->text();
        castAndAnalyse();
        const DisplayState before = window()->state();
        QTest::keyClick(subjectBox(), Qt::Key_F8);
        QVERIFY2(m_messages.shown.isEmpty(), qPrintable(m_messages.shown.value(0).text));
        QCOMPARE(window()->state(), before);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue.idle() && m_queue.pdfFiles().size() == 1, PrintTimeout);
        checkPage(PdfText::read(m_queue.pdfFiles().constFirst()), expected, readable);
    }
};

SKELVANE_TEST_MAIN(TestHostileInput)
#include "tst_hostileinput.moc"
