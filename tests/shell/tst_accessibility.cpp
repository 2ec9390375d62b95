// What a screen reader finds through Qt's accessibility interface: every control of every
// window has a name and a role that says what it is; the stones, the blackboard rows and
// the odds line are named so that a reading can be followed, and their names follow each
// command; Tab reaches the subject box, CAST and ANALYSIS.

#include "shell/starform6.h"
#include "support/castscript.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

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

    WindowFixture m_fixture;

    QAccessibleInterface *accessible(const char *name)
    {
        return QAccessible::queryAccessibleInterface(m_fixture.control(name));
    }
    QString nameOf(const char *name) { return accessible(name)->text(QAccessible::Name); }
    // A cast that lays GEBO on the left, EHWAS INVERTED in the centre, JAERA on the right.
    void cast()
    {
        m_fixture.random.numbers = castScript(0.5f, 2, 9, 13, 28, 2);
        m_fixture.mat().Command1_Click();
    }

private Q_SLOTS:
    void init()
    {
        // Dates written as in the United Kingdom, whatever the machine's locale.
        m_fixture.clock.region = QLocale(QLocale::English, QLocale::UnitedKingdom);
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
        for (const char *window :
             {"Runcstfrm", "StarForm6", "Abtrnfrm", "Futhrkfrm", "Runmalfrm", "Runhlpfrm"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }
    void everyControlNamed()
    {
        QFETCH(QString, window);
        std::unique_ptr<StarForm6> splash;
        QWidget *shown = &m_fixture.mat();
        if (window == QLatin1String("StarForm6")) {
            splash = std::make_unique<StarForm6>([] {});
            shown = splash.get();
        } else if (window != QLatin1String("Runcstfrm")) {
            shown = m_fixture.open(window);
            QVERIFY(shown);
        }
        QCOMPARE(shown->objectName(), window);
        QStringList problems;
        findUnnamed(QAccessible::queryAccessibleInterface(shown), problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("\n"))));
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
                                   << "Probability: 5000000049 : 1" << QString();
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
        QCOMPARE(nameOf("Label3"), QStringLiteral("Probability, empty"));
        QCOMPARE(nameOf("Label1"), QStringLiteral("Title line: O.K. READY"));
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
