// What a screen reader finds through Qt's accessibility interface: every control of every
// window has a name and a role that says what it is; the stones, the blackboard rows and
// the odds line are named so that a reading can be followed, and their names follow each
// command; Tab reaches the subject box, CAST and ANALYSIS. Decorations, controls never shown
// and covered icons are not there at all; what a click or a double-click does, Press does,
// and a key does too. Every text box answers every query of its text, each caption is tied
// to what it names, and what each command shows is announced. (tests/atspi/ sees the same
// from outside, through AT-SPI, and tests/orca/ hears it through a screen reader.)

#include "controls/textboundaries.h"
#include "core/stoneidentification.h"
#include "shell/subjecticons.h"
#include "support/castscript.h"
#include "support/testapp.h"
#include "support/windowfixture.h"
#include "support/windowtables.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>

#include <memory>

namespace {

// Every accessible object under `node` that lacks a name, or whose role says nothing of
// what it is (a plain pane for a control with no controls inside). The separators between
// menu commands are only lines: screen readers pass them by, and they need no name.
void findUnnamed(QAccessibleInterface *node, QStringList &problems)
{
    QObject *object = node->object();
    const QString id =
        object && !object->objectName().isEmpty()
            ? object->objectName()
            : QStringLiteral("(a %1 in %2)")
                  .arg(QString::fromLatin1(object ? object->metaObject()->className() : "control"),
                       node->parent() ? node->parent()->text(QAccessible::Name) : QString());
    // A box its caption names has no name of its own (a screen reader would read the
    // caption twice); a notification is said by the line it holds, which a command fills
    // (commandsAnnounced).
    if (node->text(QAccessible::Name).trimmed().isEmpty() &&
        node->relations(QAccessible::Label).isEmpty() &&
        node->role() != QAccessible::Notification &&
        !(node->role() == QAccessible::Separator && qobject_cast<QAction *>(object)))
        problems << id + QStringLiteral(": no name");
    if (node->role() == QAccessible::NoRole ||
        (node->role() == QAccessible::Client && node->childCount() == 0))
        problems << id + QStringLiteral(": role %1").arg(int(node->role()));
    if (node->role() == QAccessible::Notification)
        return;
    for (int i = 0; i < node->childCount(); ++i)
        findUnnamed(node->child(i), problems);
}

// The object names of the controls a screen reader finds under `node`, at any depth.
void collectReported(QAccessibleInterface *node, QStringList &names)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        QVERIFY(child && child->isValid());
        QCOMPARE(node->indexOfChild(child), i);
        QCOMPARE(child->parent(), node);
        names << child->object()->objectName();
        collectReported(child, names);
    }
}

// The subject icon the control called `control` shows, or null.
const SubjectIcon *subjectIconOf(QLatin1StringView control)
{
    for (const SubjectIcon &icon : SubjectIcons::All) {
        if (control == QLatin1StringView(icon.control))
            return &icon;
    }
    return nullptr;
}

bool isSubjectIcon(const QString &control)
{
    return subjectIconOf(QLatin1StringView(control.toLatin1())) != nullptr;
}

QAccessibleActionInterface *actions(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->actionInterface();
}

// Every accessible object under `node` that has a text interface.
void collectTexts(QAccessibleInterface *node, QList<QAccessibleInterface *> &found)
{
    if (node->textInterface())
        found << node;
    for (int i = 0; i < node->childCount(); ++i)
        collectTexts(node->child(i), found);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;

    QAccessibleInterface *accessible(const char *name)
    {
        return QAccessible::queryAccessibleInterface(m_fixture.control(name));
    }
    QString nameOf(const char *name) { return accessible(name)->text(QAccessible::Name); }
    // A cast that lays GEBO on the left, EHWAS INVERTED in the centre, JAERA on the right.
    void cast()
    {
        m_fixture.fakes().random.numbers = castLaying(0.5f, {"GEBO", "EHWAS INVERTED", "JAERA"});
        m_fixture.mat().Command1_Click();
    }

private Q_SLOTS:
    void init()
    {
        // Dates written as in the United Kingdom, whatever the machine's locale.
        m_fixture.fakes().clock.region = QLocale(QLocale::English, QLocale::UnitedKingdom);
        m_fixture.start();
    }

    void cleanup() { m_fixture.stop(); }

    // The program's own kinds of control report what they are; Qt's own controls keep
    // theirs, the blackboard fields read-only.
    void roles_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("stone") << "Image27" << int(QAccessible::Graphic) << false;
        QTest::newRow("subject icon") << "Image37" << int(QAccessible::Graphic) << false;
        QTest::newRow("blackboard") << "Shape2" << int(QAccessible::Graphic) << false;
        QTest::newRow("line") << "Line2" << int(QAccessible::Separator) << false;
        QTest::newRow("title line") << "Label1" << int(QAccessible::StaticText) << true;
        QTest::newRow("odds line") << "Label3" << int(QAccessible::StaticText) << true;
        QTest::newRow("blackboard reading") << "Text5" << int(QAccessible::EditableText) << true;
        QTest::newRow("subject box") << "Text10" << int(QAccessible::EditableText) << false;
        QTest::newRow("CAST") << "Command1" << int(QAccessible::Button) << false;
    }
    void roles()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(bool, readOnly);
        QAccessibleInterface *found = accessible(control.toLatin1().constData());
        QCOMPARE(int(found->role()), role);
        QCOMPARE(bool(found->state().readOnly), readOnly);
    }

    // Every control of every window has a name and a role that says what it is.
    void everyControlNamed_data()
    {
        QTest::addColumn<QString>("window");
        for (const WindowList::Window &window : WindowList::All)
            QTest::newRow(window.name) << QString::fromLatin1(window.name);
    }
    void everyControlNamed()
    {
        QFETCH(QString, window);
        QWidget *shown = m_fixture.open(window);
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), window);
        QStringList problems;
        findUnnamed(QAccessible::queryAccessibleInterface(shown), problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("\n"))));
    }

    // The stones are named by face and position, the face first, at start-up, after a cast
    // and after CLEAR.
    void stones_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("start-up") << QString()
                                  << QStringList{"Face down, left stone, the future",
                                                 "Face down with a red cross, centre stone, "
                                                 "action required",
                                                 "Face down, right stone, the present situation"};
        QTest::newRow("cast") << "cast"
                              << QStringList{"GEBO, left stone, the future",
                                             "EHWAS INVERTED, centre stone, action required",
                                             "JAERA, right stone, the present situation"};
        QTest::newRow("cast, CLEAR") << "clear"
                                     << QStringList{"Face down, left stone, the future",
                                                    "Face down, centre stone, action required",
                                                    "Face down, right stone, the present "
                                                    "situation"};
    }
    void stones()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, names);
        if (!command.isEmpty())
            cast();
        if (command == QLatin1String("clear"))
            m_fixture.mat().Command2_Click();
        QCOMPARE((QStringList{nameOf("Image27"), nameOf("Image28"), nameOf("Image29")}), names);
    }

    // After a cast and an analysis the lines say what they are and what they hold, and
    // each blackboard field is named by its row, its text being its value.
    void reading_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("title line") << "Label1"
                                    << "Title line: DATE 17/12/2026" << QString();
        QTest::newRow("message line") << "Label4"
                                      << "Message line: ANALYSIS COMPLETE" << QString();
        QTest::newRow("odds line") << "Label3"
                                   << "5000000049 : 1" << QString();
        QTest::newRow("Currently heading") << "Text3"
                                           << "Currently, heading"
                                           << "CURRENTLY";
        QTest::newRow("Currently reading") << "Text5"
                                           << "Currently, reading"
                                           << "present";
        QTest::newRow("The runes suggest heading") << "Text6"
                                                   << "The runes suggest, heading"
                                                   << "THE RUNES SUGGEST";
        QTest::newRow("The runes suggest reading") << "Text7"
                                                   << "The runes suggest, reading"
                                                   << "action";
        QTest::newRow("In the future heading") << "Text8"
                                               << "In the future, heading"
                                               << "IN THE FUTURE";
        QTest::newRow("In the future reading") << "Text9"
                                               << "In the future, reading"
                                               << "future";
        QTest::newRow("subject box") << "Text10"
                                     << QString() << QString();
    }
    void reading()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, value);
        cast();
        m_fixture.mat().Command4_Click();
        const DisplayState &state = m_fixture.mat().state();
        // The readings are long texts of the interpretation table: taken from the state.
        if (value == QLatin1String("present"))
            value = state.presentReading;
        else if (value == QLatin1String("action"))
            value = state.actionReading;
        else if (value == QLatin1String("future"))
            value = state.futureReading;
        QAccessibleInterface *found = accessible(control.toLatin1().constData());
        QCOMPARE(found->text(QAccessible::Name), name);
        if (!value.isEmpty())
            QCOMPARE(found->text(QAccessible::Value), value);
    }

    // Empty lines are named as empty, not left without a name.
    void emptyLines()
    {
        m_fixture.mat().Command2_Click();
        QCOMPARE(nameOf("Label4"), QStringLiteral("Message line, empty"));
        QCOMPARE(nameOf("Label3"), QStringLiteral("empty"));
        QCOMPARE(nameOf("Label1"), QStringLiteral("Title line: O.K. READY"));
    }

    // A screen reader finds exactly the controls a sighted user sees and reads: no
    // decoration (band, line, ruling, frame, cover, a window's raised edge), no control never
    // shown, and the subject icons only while the icon bar shows them. What is left out sends
    // no event either: its interface is no valid object for Qt's bridge.
    void onlyWhatIsSeen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("iconBar");
        QTest::newRow("main window") << "Runcstfrm" << false;
        QTest::newRow("main window, icon bar shown") << "Runcstfrm" << true;
        for (const WindowList::Window &window : WindowList::All) {
            if (qstrcmp(window.name, "Runcstfrm") != 0)
                QTest::newRow(window.name) << QString::fromLatin1(window.name) << false;
        }
    }
    void onlyWhatIsSeen()
    {
        QFETCH(QString, window);
        QFETCH(bool, iconBar);
        QWidget *shown = m_fixture.open(window);
        QVERIFY(shown);
        m_fixture.mat().setIconBarShown(iconBar);
        // The controls lie on the mat in the main window, on the window itself elsewhere.
        QWidget *pane =
            window == QLatin1String("Runcstfrm") ? m_fixture.mat().centralWidget() : shown;
        QStringList seen;
        for (const Control::Row &row : windowTable(window)) {
            QWidget *control = pane->findChild<QWidget *>(row.name);
            QVERIFY2(control, qPrintable(row.name));
            const bool kept = row.decoration || row.hidden || control->inherits("DialogFrame") ||
                              (isSubjectIcon(row.name) && !iconBar);
            if (!kept)
                seen << row.name;
            else if (!isSubjectIcon(row.name))
                QVERIFY2(!QAccessible::queryAccessibleInterface(control)->isValid(),
                         qPrintable(row.name));
        }
        QStringList reported;
        collectReported(QAccessible::queryAccessibleInterface(pane), reported);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(reported, seen);
    }

    // The icons come and go with the icon bar: covered, an icon is not showing and offers
    // nothing to do. (That a screen reader hears of each change, offscreen Qt cannot show:
    // it hands on no event while no screen reader is there; tests/atspi/ hears them.)
    void iconBarCovers()
    {
        QAccessibleInterface *icon =
            QAccessible::queryAccessibleInterface(m_fixture.control("Image31"));
        for (const bool shown : {false, true, false}) {
            if (m_fixture.mat().iconBarShown() != shown)
                m_fixture.mat().IconMnu_Click();
            QCOMPARE(bool(icon->state().invisible), !shown);
            QCOMPARE(icon->actionInterface()->actionNames().contains(
                         QAccessibleActionInterface::pressAction()),
                     shown);
        }
    }

    // Press on a stone runs its double-click handler: the title line names its rune and the
    // state marker says 2; Press on a subject icon runs its click: its subject goes into the
    // box. Each is the very state the handler makes. Press on the title line opens About,
    // as its double-click does.
    void pressActsOnTheMat_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("left stone") << "Image27";
        QTest::newRow("centre stone") << "Image28";
        QTest::newRow("right stone") << "Image29";
        QTest::newRow("LOVE icon") << "Image31";
        QTest::newRow("PETS icon") << "Image36";
        QTest::newRow("title line") << "Label1";
    }
    void pressActsOnTheMat()
    {
        QFETCH(QString, control);
        const QByteArray name = control.toLatin1();
        cast();
        m_fixture.mat().setIconBarShown(true);
        DisplayState expected = m_fixture.mat().state();
        if (name == "Label1") {
            // Its double-click opens About, and the state stays as it was.
            actions(m_fixture.control("Label1"))
                ->doAction(QAccessibleActionInterface::pressAction());
            QTRY_VERIFY(WindowFixture::window(QStringLiteral("Abtrnfrm")));
            QVERIFY(m_fixture.mat().state() == expected);
            return;
        }
        if (const SubjectIcon *icon = subjectIconOf(QLatin1StringView(name))) {
            expected.subject = QString::fromLatin1(icon->subject);
        } else {
            const Position position = name == "Image27"   ? Position::Left
                                      : name == "Image28" ? Position::Centre
                                                          : Position::Right;
            nameStone(expected, m_fixture.catalogue(), position);
            QCOMPARE(expected.stateMarker, QStringLiteral("2"));
        }
        QVERIFY(expected != m_fixture.mat().state());
        QAccessibleActionInterface *acts = actions(m_fixture.control(name.constData()));
        QCOMPARE(acts->actionNames().value(0), QAccessibleActionInterface::pressAction());
        QVERIFY(
            !acts->localizedActionDescription(QAccessibleActionInterface::pressAction()).isEmpty());
        acts->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(m_fixture.mat().state() == expected);
    }

    // About, the chart and the Runes and Runemal page close by Press on the control whose
    // click closes them; the link line of About visits the web page as it closes.
    void pressCloses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("About") << "Abtrnfrm"
                               << "Image2";
        QTest::newRow("About, link line") << "Abtrnfrm"
                                          << "Label5";
        QTest::newRow("chart") << "Futhrkfrm"
                               << "Image1";
        QTest::newRow("chart, a stone") << "Futhrkfrm"
                                        << "Image2(7)";
        QTest::newRow("Runes and Runemal, rune icon") << "Runmalfrm"
                                                      << "Picture1";
    }
    void pressCloses()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QPointer<QWidget> opened = m_fixture.open(window);
        QVERIFY(opened);
        QWidget *closer = WindowFixture::control(opened.data(), control);
        actions(closer)->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!opened || opened->isHidden());
        QCOMPARE(m_fixture.fakes().urlOpener.opened.size(), control == QLatin1String("Label5") ? 1 : 0);
    }

    // A text's pieces, as a screen reader asks for them: at, before and after every offset,
    // up to and at the end, never a piece of no width inside the text.
    void textPieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        const int at = int(TextSide::At), before = int(TextSide::Before),
                  after = int(TextSide::After);
        const int character = QAccessible::CharBoundary, word = QAccessible::WordBoundary,
                  sentence = QAccessible::SentenceBoundary, line = QAccessible::LineBoundary,
                  whole = QAccessible::NoBoundary;
        QTest::newRow("word at the end: the last word") << "LOVE" << 4 << word << at << 0 << 4;
        QTest::newRow("word at the start") << "LOVE" << 0 << word << at << 0 << 4;
        QTest::newRow("word with its trailing blank") << "NEW JOB" << 1 << word << at << 0 << 4;
        QTest::newRow("word after the blank") << "NEW JOB" << 4 << word << at << 4 << 7;
        QTest::newRow("word before the last") << "NEW JOB" << 7 << word << before << 0 << 4;
        QTest::newRow("word after the first") << "NEW JOB" << 0 << word << after << 4 << 7;
        QTest::newRow("no word after the last") << "NEW JOB" << 5 << word << after << 7 << 7;
        QTest::newRow("no word before the first") << "NEW JOB" << 2 << word << before << 0 << 0;
        QTest::newRow("blanks before the first word") << "   GO" << 0 << word << at << 0 << 3;
        QTest::newRow("only blanks") << "      " << 6 << word << at << 0 << 6;
        QTest::newRow("character") << "LOVE" << 1 << character << at << 1 << 2;
        QTest::newRow("no character at the end") << "LOVE" << 4 << character << at << 4 << 4;
        QTest::newRow("character before the end") << "LOVE" << 4 << character << before << 3 << 4;
        QTest::newRow("no character after the end") << "LOVE" << 4 << character << after << 4 << 4;
        QTest::newRow("rune, one character of two units")
            << "\U00016A0A" << 0 << character << at << 0 << 2;
        QTest::newRow("sentence") << "GO ON. NOW." << 8 << sentence << at << 7 << 11;
        QTest::newRow("line of one line") << "GO ON" << 5 << line << at << 0 << 5;
        QTest::newRow("whole text") << "GO ON" << 2 << whole << at << 0 << 5;
        QTest::newRow("empty text") << "" << 0 << word << at << 0 << 0;
        QTest::newRow("past the end") << "GO" << 3 << word << at << -1 << -1;
        QTest::newRow("before the start") << "GO" << -1 << character << at << -1 << -1;
    }
    void textPieces()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(int, side);
        QFETCH(int, start);
        QFETCH(int, end);
        const TextSpan found =
            textSpan(text, offset, QAccessible::TextBoundaryType(boundary), TextSide(side));
        QCOMPARE(found, (TextSpan{start, end}));
    }

    // Every text a screen reader can move through, in every window and after every command,
    // answers every query at every offset with a piece of itself: the piece at an offset
    // holds it, the pieces before and after lie beside it, and one run of attributes covers
    // the whole text. A query that never returns fails the test by Qt's watchdog.
    void everyTextAnswers_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("command");
        QTest::newRow("main window at start-up") << "Runcstfrm" << QString();
        QTest::newRow("main window, subject typed") << "Runcstfrm"
                                                    << "type";
        QTest::newRow("main window, cast and analysed") << "Runcstfrm"
                                                        << "analyse";
        QTest::newRow("main window, cleared") << "Runcstfrm"
                                              << "clear";
        for (const WindowList::Window &window : WindowList::All) {
            if (qstrcmp(window.name, "Runcstfrm") != 0)
                QTest::newRow(window.name) << QString::fromLatin1(window.name) << QString();
        }
    }
    void everyTextAnswers()
    {
        QFETCH(QString, window);
        QFETCH(QString, command);
        if (command == QLatin1String("type"))
            // Blanks before, between and after words, and a rune beyond the first plane.
            m_fixture.subjectBox()->insert(QStringLiteral(" NEW  JOB \U00016A0A"));
        if (command == QLatin1String("analyse") || command == QLatin1String("clear")) {
            cast();
            m_fixture.mat().Command4_Click();
        }
        if (command == QLatin1String("clear"))
            m_fixture.mat().Command2_Click();
        QWidget *shown = m_fixture.open(window);
        QVERIFY(shown);
        QList<QAccessibleInterface *> texts;
        collectTexts(QAccessible::queryAccessibleInterface(shown), texts);
        if (window == QLatin1String("Runcstfrm"))
            QVERIFY(texts.size() >= 8); // the blackboard's seven fields and the subject box
        const QList<QAccessible::TextBoundaryType> boundaries{
            QAccessible::CharBoundary,     QAccessible::WordBoundary,
            QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
            QAccessible::LineBoundary,     QAccessible::NoBoundary};
        for (QAccessibleInterface *node : std::as_const(texts)) {
            QAccessibleTextInterface *text = node->textInterface();
            const int length = text->characterCount();
            const QString whole = text->text(0, length);
            const QString where = node->object()->objectName();
            for (int offset = 0; offset <= length; ++offset) {
                int start = -2, end = -2;
                text->attributes(offset, &start, &end);
                QVERIFY2(start == 0 && end == length, qPrintable(where));
                for (QAccessible::TextBoundaryType boundary : boundaries) {
                    const QString id = QStringLiteral("%1 at %2, boundary %3")
                                           .arg(where)
                                           .arg(offset)
                                           .arg(int(boundary));
                    const QString at = text->textAtOffset(offset, boundary, &start, &end);
                    QVERIFY2(0 <= start && start <= end && end <= length, qPrintable(id));
                    QCOMPARE(at, whole.mid(start, end - start));
                    if (offset < length)
                        QVERIFY2(start <= offset && offset < end, qPrintable(id));
                    const int atStart = start, atEnd = end;
                    const QString before = text->textBeforeOffset(offset, boundary, &start, &end);
                    QVERIFY2(0 <= start && start <= end && end <= atStart, qPrintable(id));
                    QCOMPARE(before, whole.mid(start, end - start));
                    const QString after = text->textAfterOffset(offset, boundary, &start, &end);
                    QVERIFY2(atEnd <= start && start <= end && end <= length, qPrintable(id));
                    QCOMPARE(after, whole.mid(start, end - start));
                }
            }
            // Each character seen lies where it is drawn, after the one before it, and the
            // point at its middle is that character (a rune of two units: its first).
            const QRect shown = node->rect();
            int lastLeft = std::numeric_limits<int>::min();
            for (int offset = 0; offset < length; ++offset) {
                const QRect character = text->characterRect(offset);
                const QString id = QStringLiteral("%1, character %2").arg(where).arg(offset);
                QVERIFY2(character.left() >= lastLeft, qPrintable(id));
                lastLeft = character.left();
                if (shown.contains(character.center()) && character.width() > 1)
                    QVERIFY2(text->offsetAtPoint(character.center()) ==
                                 textSpan(whole, offset, QAccessible::CharBoundary).start,
                             qPrintable(id));
            }
        }
    }

    // Each caption is tied to what it names, both ways: a screen reader reads the two as one
    // line, the caption as the other's label.
    void captionsTied_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("named");
        QTest::newRow("SUBJECT :") << "Label2"
                                   << "Text10";
        QTest::newRow("PROBABILITY") << "Label5"
                                     << "Label3";
        QTest::newRow("Currently") << "Text3"
                                   << "Text5";
        QTest::newRow("The runes suggest") << "Text6"
                                           << "Text7";
        QTest::newRow("In the future") << "Text8"
                                       << "Text9";
    }
    void captionsTied()
    {
        QFETCH(QString, caption);
        QFETCH(QString, named);
        QAccessibleInterface *label = accessible(caption.toLatin1().constData());
        QAccessibleInterface *field = accessible(named.toLatin1().constData());
        const auto labels = field->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), label->object());
        const auto labelled = label->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first->object(), field->object());
    }

    // After each command a screen reader is told, unasked, what it shows, in the order it is
    // read: the window's notification says it. (That it is sent, and heard, after the focus
    // has come back to the subject box, offscreen Qt cannot show: tests/orca/ hears it.)
    void commandsAnnounced_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("said");
        QTest::newRow("CAST") << "cast"
                              << "PROBABILITY 5000000049 : 1. GEBO, left stone, the future. "
                                 "EHWAS INVERTED, centre stone, action required. JAERA, right "
                                 "stone, the present situation.";
        QTest::newRow("CAST, a brilliant spread")
            << "brilliant cast"
            << "BRILLIANT. PROBABILITY 100 : 1. GEBO, left stone, the future. EHWAS INVERTED, "
               "centre stone, action required. JAERA, right stone, the present situation.";
        QTest::newRow("naming the centre stone") << "name"
                                                 << "EHWAS INVERTED";
        QTest::newRow("ANALYSIS") << "analyse"
                                  << "ANALYSIS COMPLETE. %1. CURRENTLY: %2 THE RUNES SUGGEST: "
                                     "%3 IN THE FUTURE: %4";
        // Readings that end in a comma or an exclamation mark get no stop after it.
        QTest::newRow("ANALYSIS, readings ending in punctuation")
            << "analyse punctuated"
            << "ANALYSIS COMPLETE. %1. CURRENTLY: THERE IS REUNION AT A JOURNEY'S END, THE RUNES "
               "SUGGEST: THAT YOU DO NOT ACT HASTILY NOW, IN THE FUTURE: A BREAKTHROUGH IS "
               "COMING - WAIT !";
        QTest::newRow("ANALYSIS of nothing")
            << "analyse nothing"
            << "YOU MUST CAST THE RUNES BEFORE ANY ANALYSIS CAN BE DONE. THE ANALYSIS WILL "
               "INDICATE WHAT APPEARS TO BE HAPPENING. CURRENTLY: WITH REGARD TO THE ISSUE IN "
               "HAND. THE RUNES SUGGEST: ACTION TO BE TAKEN AND WHAT MAY HAPPEN. IN THE FUTURE: . "
               "CHOOSE AN ISSUE AND CLICK THE CAST BUTTON.";
        QTest::newRow("CLEAR") << "clear"
                               << "O.K. READY";
    }
    void commandsAnnounced()
    {
        QFETCH(QString, command);
        QFETCH(QString, said);
        if (command != QLatin1String("analyse nothing"))
            cast();
        if (command == QLatin1String("analyse punctuated")) {
            m_fixture.fakes().random.numbers = castLaying(0.5f, {"ISA", "THURISAZ", "RAIJO"});
            m_fixture.mat().Command1_Click();
        }
        if (command == QLatin1String("cast"))
            cast();
        else if (command == QLatin1String("brilliant cast")) {
            m_fixture.fakes().random.numbers = castLaying(0.0f, {"GEBO", "EHWAS INVERTED", "JAERA"});
            m_fixture.mat().Command1_Click();
        } else if (command == QLatin1String("name"))
            m_fixture.mat().Image28_DblClick();
        else if (command.startsWith(QLatin1String("analyse")))
            m_fixture.mat().Command4_Click();
        else
            m_fixture.mat().Command2_Click();
        const DisplayState &state = m_fixture.mat().state();
        if (command == QLatin1String("analyse"))
            said = said.arg(state.opening.simplified(), state.presentReading.simplified(),
                            state.actionReading.simplified(), state.futureReading.simplified());
        else if (command == QLatin1String("analyse punctuated"))
            said = said.arg(state.opening.simplified());
        // The notification holds the message as its one line, a showing label, and does not
        // hold it in its own name: a screen reader brailles and keeps only such a line.
        QAccessibleInterface *notification = QAccessible::queryAccessibleInterface(
            m_fixture.mat().findChild<QWidget *>(QStringLiteral("Announcer")));
        QCOMPARE(notification->role(), QAccessible::Notification);
        QVERIFY(notification->state().invisible);
        QVERIFY(!notification->text(QAccessible::Name).contains(said));
        QCOMPARE(notification->childCount(), 1);
        QAccessibleInterface *line = notification->child(0);
        QCOMPARE(line->role(), QAccessible::StaticText);
        QCOMPARE(line->parent(), notification);
        QCOMPARE(notification->indexOfChild(line), 0);
        QVERIFY(!line->state().invisible);
        QVERIFY(line->rect().isEmpty());
        QVERIFY(line->relations().isEmpty());
        QCOMPARE(line->text(QAccessible::Name), said);
    }

    // Naming a stone has keys, from the main window whatever has the focus: Ctrl+1, Ctrl+2
    // and Ctrl+3 run the left, centre and right stone's double-click. Each stone's
    // description says so.
    void keysNameStones_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stone");
        QTest::addColumn<int>("position");
        QTest::newRow("Ctrl+1, subject box")
            << "Text10" << int(Qt::Key_1) << "Image27" << int(Position::Left);
        QTest::newRow("Ctrl+2, CAST")
            << "Command1" << int(Qt::Key_2) << "Image28" << int(Position::Centre);
        QTest::newRow("Ctrl+3, no control")
            << QString() << int(Qt::Key_3) << "Image29" << int(Position::Right);
    }
    void keysNameStones()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, stone);
        QFETCH(int, position);
        cast();
        DisplayState expected = m_fixture.mat().state();
        nameStone(expected, m_fixture.catalogue(), Position(position));
        QWidget *target = &m_fixture.mat();
        if (!focus.isEmpty()) {
            target = m_fixture.control(focus.toLatin1().constData());
            target->setFocus();
        } else if (QApplication::focusWidget()) {
            QApplication::focusWidget()->clearFocus();
        }
        QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
        QVERIFY(m_fixture.mat().state() == expected);
        const QString keyName =
            QKeySequence(Qt::ControlModifier | Qt::Key(key)).toString(QKeySequence::NativeText);
        QVERIFY(accessible(stone.toLatin1().constData())
                    ->text(QAccessible::Description)
                    .contains(keyName));
    }

    // About and the chart close on Escape, as on a click.
    void escapeCloses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("About") << "Abtrnfrm";
        QTest::newRow("chart") << "Futhrkfrm";
    }
    void escapeCloses()
    {
        QFETCH(QString, window);
        QPointer<QWidget> opened = m_fixture.open(window);
        QVERIFY(opened);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : opened.data(),
                        Qt::Key_Escape);
        QTRY_VERIFY(!opened || opened->isHidden());
        QVERIFY(m_fixture.fakes().urlOpener.opened.isEmpty());
    }

    // Tab from the subject box reaches CAST and then ANALYSIS, Shift+Tab goes back.
    void tabOrder()
    {
        QLineEdit *subject = m_fixture.subjectBox();
        QTRY_COMPARE(QApplication::focusWidget(), subject);
        QTest::keyClick(subject, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_fixture.control("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_fixture.control("Command4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), subject);
    }
};

SKELVANE_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
