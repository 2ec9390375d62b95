// What a screen reader finds through Qt's accessibility interface: every control of every
// window has a name and a role that says what it is; the stones, the blackboard rows and
// the odds line are named so that a reading can be followed, and their names follow each
// command; Tab reaches the subject box, CAST and ANALYSIS.

#include "casting/pcgrandom.h"
#include "runes/catalogue.h"
#include "shell/runcstfrm.h"
#include "shell/starform6.h"
#include "support/castscript.h"
#include "support/recordingmessageboxes.h"
#include "support/testapp.h"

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
    if (node->text(QAccessible::Name).trimmed().isEmpty() &&
        !(node->role() == QAccessible::Separator && qobject_cast<QAction *>(object)))
        problems << id + QStringLiteral(": no name");
    if (node->role() == QAccessible::NoRole ||
        (node->role() == QAccessible::Client && node->childCount() == 0))
        problems << id + QStringLiteral(": role %1").arg(int(node->role()));
    for (int i = 0; i < node->childCount(); ++i)
        findUnnamed(node->child(i), problems);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

    std::unique_ptr<Catalogue> m_catalogue;
    RecordingMessageBoxes m_messages;
    ScriptedRandom m_random;
    FixedClock m_clock;
    std::unique_ptr<Runcstfrm> m_window;

    QWidget *control(const char *name)
    {
        QWidget *found = m_window->findChild<QWidget *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QAccessibleInterface *accessible(const char *name)
    {
        return QAccessible::queryAccessibleInterface(control(name));
    }
    QString nameOf(const char *name) { return accessible(name)->text(QAccessible::Name); }
    // A cast that lays GEBO on the left, EHWAS INVERTED in the centre, JAERA on the right.
    void cast()
    {
        m_random.numbers = castScript(0.5f, 2, 9, 13, 28, 2);
        m_window->Command1_Click();
    }

private Q_SLOTS:
    void initTestCase() { m_catalogue = std::make_unique<Catalogue>(); }

    void init()
    {
        Seams seams;
        seams.messages = &m_messages;
        seams.random = &m_random;
        seams.clock = &m_clock;
        m_window = std::make_unique<Runcstfrm>(*m_catalogue, seams);
        m_window->Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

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
        for (const char *window :
             {"Runcstfrm", "StarForm6", "Abtrnfrm", "Futhrkfrm", "Runmalfrm", "Runhlpfrm"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }
    void everyControlNamed()
    {
        QFETCH(QString, window);
        std::unique_ptr<StarForm6> splash;
        QWidget *shown = m_window.get();
        if (window == QLatin1String("StarForm6")) {
            splash = std::make_unique<StarForm6>([] {});
            shown = splash.get();
        } else if (window == QLatin1String("Abtrnfrm")) {
            m_window->mnuAbout_Click();
        } else if (window == QLatin1String("Futhrkfrm")) {
            m_window->mnurnchart_Click();
        } else if (window == QLatin1String("Runmalfrm")) {
            m_window->MnuRunmal_Click();
        } else if (window == QLatin1String("Runhlpfrm")) {
            m_window->MnuUsing_Click();
        }
        for (QWidget *candidate : QApplication::topLevelWidgets()) {
            if (candidate->objectName() == window && candidate->isVisible())
                shown = candidate;
        }
        QCOMPARE(shown->objectName(), window);
        QStringList problems;
        findUnnamed(QAccessible::queryAccessibleInterface(shown), problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("\n"))));
        if (shown != m_window.get() && !splash)
            shown->close();
    }

    // The stones are named by position and face, at start-up, after a cast and after CLEAR.
    void stones_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("start-up") << QString()
                                  << QStringList{"Left stone, the future: face down",
                                                 "Centre stone, action required: face down, "
                                                 "marked with a red cross",
                                                 "Right stone, the present situation: face down"};
        QTest::newRow("cast") << "cast"
                              << QStringList{"Left stone, the future: GEBO",
                                             "Centre stone, action required: EHWAS INVERTED",
                                             "Right stone, the present situation: JAERA"};
        QTest::newRow("cast, CLEAR") << "clear"
                                     << QStringList{"Left stone, the future: face down",
                                                    "Centre stone, action required: face down",
                                                    "Right stone, the present situation: face "
                                                    "down"};
    }
    void stones()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, names);
        if (!command.isEmpty())
            cast();
        if (command == QLatin1String("clear"))
            m_window->Command2_Click();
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
                                    << "Title line: 17/12/2026" << QString();
        QTest::newRow("message line") << "Label4"
                                      << "Message line: ANALYSIS COMPLETE" << QString();
        QTest::newRow("odds line") << "Label3"
                                   << "Probability: 1 IN 45" << QString();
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
                                     << "Subject" << QString();
    }
    void reading()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, value);
        cast();
        m_window->Command4_Click();
        const DisplayState &state = m_window->state();
        // The readings are long texts of the interpretation table: taken from the state.
        if (value == QLatin1String("present"))
            value = state.presentReading;
        else if (value == QLatin1String("action"))
            value = state.actionReading;
        else if (value == QLatin1String("future"))
            value = state.futureReading;
        if (name.startsWith(QLatin1String("Title line")))
            name = QStringLiteral("Title line: ") + state.title.simplified();
        if (name.startsWith(QLatin1String("Probability")))
            name = QStringLiteral("Probability: ") + state.odds.simplified();
        QAccessibleInterface *found = accessible(control.toLatin1().constData());
        QCOMPARE(found->text(QAccessible::Name), name);
        if (!value.isEmpty())
            QCOMPARE(found->text(QAccessible::Value), value);
    }

    // Empty lines are named as empty, not left without a name.
    void emptyLines()
    {
        m_window->Command2_Click();
        QCOMPARE(nameOf("Label4"), QStringLiteral("Message line, empty"));
        QCOMPARE(nameOf("Label3"), QStringLiteral("Probability, empty"));
        QCOMPARE(nameOf("Label1"), QStringLiteral("Title line: O.K. READY"));
    }

    // Tab from the subject box reaches CAST and then ANALYSIS.
    void tabOrder()
    {
        QLineEdit *subject = m_window->findChild<QLineEdit *>(QStringLiteral("Text10"));
        QTRY_COMPARE(QApplication::focusWidget(), subject);
        QTest::keyClick(subject, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control("Command4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), subject);
    }
};

SKELVANE_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
