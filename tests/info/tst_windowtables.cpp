// The splash and the information windows are each built from their control table: the
// controls are the table's rows, no more and no fewer, in its order; and the names a
// screen reader gives them are the ones they had before they came from the tables.

#include "info/abtrnfrm.h"
#include "info/futhrkfrm.h"
#include "info/runhlpfrm.h"
#include "info/runmalfrm.h"
#include "shell/starform6.h"
#include "support/controltablecheck.h"
#include "support/fakeseams.h"
#include "support/testapp.h"

#include <QAccessible>

#include <memory>

class TestWindowTables : public QObject
{
    Q_OBJECT

    FakeSeams m_seams;
    std::unique_ptr<QWidget> m_owner;

    // The window called `name`, made as its opening command makes it; Futhark's chart on
    // an owner standing in for the main window.
    std::unique_ptr<QWidget> make(const QString &name)
    {
        if (name == QLatin1String("StarForm6"))
            return std::make_unique<StarForm6>([] {});
        if (name == QLatin1String("Abtrnfrm"))
            return std::make_unique<Abtrnfrm>(m_seams.urlOpener);
        if (name == QLatin1String("Futhrkfrm"))
            return std::make_unique<Futhrkfrm>(m_owner.get());
        if (name == QLatin1String("Runmalfrm"))
            return std::make_unique<Runmalfrm>(m_seams.messages);
        if (name == QLatin1String("Runhlpfrm"))
            return std::make_unique<Runhlpfrm>();
        qFatal("no window %s", qPrintable(name));
    }

    static Control::Table tableOf(const QString &name)
    {
        if (name == QLatin1String("StarForm6"))
            return StarForm6::table();
        if (name == QLatin1String("Abtrnfrm"))
            return Abtrnfrm::table();
        if (name == QLatin1String("Futhrkfrm"))
            return Futhrkfrm::table();
        if (name == QLatin1String("Runmalfrm"))
            return Runmalfrm::table();
        if (name == QLatin1String("Runhlpfrm"))
            return Runhlpfrm::table();
        qFatal("no window %s", qPrintable(name));
    }

private Q_SLOTS:
    void init() { m_owner = std::make_unique<QWidget>(); }
    void cleanup()
    {
        // The chart belongs to its owner and goes with it.
        m_owner.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void builtFromTable_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window : {"StarForm6", "Abtrnfrm", "Futhrkfrm", "Runmalfrm", "Runhlpfrm"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }
    void builtFromTable()
    {
        QFETCH(QString, window);
        const std::unique_ptr<QWidget> made = make(window);
        QCOMPARE(made->objectName(), window);
        ControlTableCheck::verifyBuiltFromTable(made.get(), tableOf(window));
    }

    // The names the tables give the windows, their pictures, rulings, lines and hidden
    // buttons (their texts name the captions and OK). The rulings and lines are decoration,
    // kept from assistive technology; their names are for whoever reads the tables.
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control"); // the window itself when it is the window's name
        QTest::addColumn<QString>("name");
        const QList<std::array<const char *, 3>> names{
            {"StarForm6", "StarForm6", "Skelvane 4.0"},
            {"StarForm6", "Label1", "Version 4.0"},
            {"StarForm6", "Command1", "Go on to the casting mat"},
            {"Abtrnfrm", "Abtrnfrm", "About Skelvane"},
            {"Abtrnfrm", "Shape1", "Grey ruling"},
            {"Abtrnfrm", "Label2(1)", "Shadow of the title"},
            {"Abtrnfrm", "Image1", "Program icon"},
            {"Abtrnfrm", "Image2", "About Skelvane: a click closes it"},
            {"Abtrnfrm", "Label5", "Skelvane Works        " SKELVANE_WEB_PAGE},
            {"Futhrkfrm", "Futhrkfrm", "Futhark chart"},
            {"Futhrkfrm", "Image1", "Chart of the 24 Futhark letters as rune stones on a rug"},
            {"Futhrkfrm", "Image2(0)", "Rune stone Fehu"},
            {"Futhrkfrm", "Image2(21)", "Rune stone Uruz"},
            {"Futhrkfrm", "Image2(1)", "Rune stone Raijo"},
            {"Futhrkfrm", "Image2(20)", "Rune stone Daegaz"},
            {"Futhrkfrm", "Shape1", "Grey ruling"},
            {"Futhrkfrm", "Command1", "Close the chart"},
            {"Runmalfrm", "Picture1", "Rune icon: a click closes this page"},
            {"Runmalfrm", "Command1", "Close this page"},
            {"Runmalfrm", "Label2", "Runes and Runemal"},
            {"Runhlpfrm", "Image1", "Picture of the casting mat"},
            {"Runhlpfrm", "Line1", "Pointer from instruction 3 to ANALYSIS"},
            {"Runhlpfrm", "Line2", "Pointer from instruction 6 to the Options menu"},
            {"Runhlpfrm", "Line3", "Pointer from instruction 2 to CAST"},
            {"Runhlpfrm", "Line4", "Pointer from instruction 1 to the subject box"},
            {"Runhlpfrm", "Line5", "Pointer from instruction 4 to CLEAR"},
            {"Runhlpfrm", "Line6", "Pointer from instruction 5 to PRINT"},
            {"Runhlpfrm", "Command1", "OK"},
        };
        for (const auto &[window, control, name] : names)
            QTest::addRow("%s %s", window, control) << window << control << name;
    }
    void accessibleNames()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        const std::unique_ptr<QWidget> made = make(window);
        QWidget *named = control == window ? made.get() : made->findChild<QWidget *>(control);
        QVERIFY(named);
        QCOMPARE(QAccessible::queryAccessibleInterface(named)->text(QAccessible::Name), name);
    }
};

SKELVANE_TEST_MAIN(TestWindowTables)
#include "tst_windowtables.moc"
