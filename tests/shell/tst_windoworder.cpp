// Each window's order as a user gets it, written out here so that neither changes unseen:
// where Tab goes, from the control that has the focus when the window opens, and what lies in
// front of what, the controls from back to front. Moving a row of a table, or a name of a Tab
// order, fails here until the list below is changed with it.
//
// A window row's Tab order names every control Tab reaches and only those; one that does not
// stops the program, naming the window and the control. qFatal ends the process, so each such
// order is applied in a child: this very program, started again with --tab-order, builds the
// main window's table and applies its Tab order changed as the case says.

#include "controls/controltable.h"
#include "structure/nameranges.h"
#include "support/childstop.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QMainWindow>

#include <cstdio>
#include <cstring>

namespace {

// The child: the main window's table built on a stand-in, its handlers wired to a real main
// window, and its Tab order with `left` left out and `added` added at its end. Prints
// "applied" if the order is taken.
int applyChangedOrder(const QString &left, const QString &added)
{
    Control::WindowRow row = Runcstfrm::windowRow();
    row.tabOrder.removeAll(left);
    if (!added.isEmpty())
        row.tabOrder << added;
    FakeSeams fakes;
    const Catalogue catalogue;
    Runcstfrm window(catalogue, fakes.seams());
    QWidget standIn;
    const Control::Controls controls = Control::build(Runcstfrm::table(), &standIn, &window);
    Control::applyTabOrder(row, Runcstfrm::table(), controls);
    std::printf("applied\n");
    return 0;
}

} // namespace

class TestWindowOrder : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;

    // The controls Tab (or Shift+Tab) visits, pressed as a user presses it, from the one that
    // has the focus, until the focus comes back to it. A window none of whose controls has the
    // focus is given a Tab first.
    static QStringList walk(QWidget *window, Qt::KeyboardModifiers modifiers)
    {
        QWidget *start = window->focusWidget();
        if (!start) {
            QTest::keyClick(window, Qt::Key_Tab, modifiers);
            start = window->focusWidget();
        }
        QStringList visited;
        for (QWidget *at = start; at && visited.size() < 100;) {
            visited << at->objectName();
            QTest::keyClick(at, Qt::Key_Tab, modifiers);
            at = window->focusWidget();
            if (at == start)
                break;
        }
        return visited;
    }

    // The controls on the pane of `window` (the mat in the main window), back to front: a
    // widget's children are drawn in their order, each over the ones before it.
    static QStringList backToFront(QWidget *window)
    {
        auto *mainWindow = qobject_cast<QMainWindow *>(window);
        const QWidget *pane = mainWindow ? mainWindow->centralWidget() : window;
        QStringList names;
        for (const QObject *child : pane->children()) {
            if (child->isWidgetType() && !static_cast<const QWidget *>(child)->isWindow())
                names << child->objectName();
        }
        return names;
    }

    // Each window: its Tab order, and its controls from back to front.
    static void windows()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("tabOrder");
        QTest::addColumn<QString>("backToFront");
        QTest::newRow("Runcstfrm")
            << "Runcstfrm"
            << "Text10 Command1 Command4 Command3 Command2"
            << "Shape1 Shape7 Shape9 Image26 Image31..Image40 Label1 Image27 Image28 Image29 "
               "Label4 Label2 Shape3 Shape6 Line2 Shape8 Shape12 Shape11 Shape2 Label5 Label3 "
               "Shape10 Shape13 Image57 Label6 Label7 Image1..Image25 Image41..Image56 Image30 "
               "Text2 Text3 Text5 Text6 Text7 Text8 Text9 Text10 "
               "Command1 Command4 Command3 Command2";
        QTest::newRow("StarForm6") << "StarForm6"
                                   << "Command1"
                                   << "Label1 Command1 DialogFrame";
        QTest::newRow("Abtrnfrm")
            << "Abtrnfrm"
            << ""
            << "Shape1 Label2(1) Image1 Label3 Label4 Label2(0) Image2 Label5 DialogFrame";
        QTest::newRow("Futhrkfrm")
            << "Futhrkfrm"
            << "Command1"
            << "Image1 Image2(0) Image2(21)..Image2(23) Image2(1)..Image2(20) "
               "Label1 Shape1 Command1 DialogFrame";
        QTest::newRow("Runmalfrm")
            << "Runmalfrm"
            << "Command1"
            << "Label1(0) Label2 Label1(1)..Label1(3) Label3 Picture1 Command1";
        QTest::newRow("Runhlpfrm")
            << "Runhlpfrm"
            << "Command1"
            << "Label1(0) Label2 Label1(5) Label1(4) Label1(6) Label1(3) Label1(2) Image1 "
               "Line4 Line3 Line1 Line5 Line6 Line2 Label4 Command1";
    }

private Q_SLOTS:
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    // Tab goes through the controls in the stated order and back to the first; Shift+Tab
    // goes the other way.
    void tabOrder_data() { windows(); }
    void tabOrder()
    {
        QFETCH(QString, window);
        QFETCH(QString, tabOrder);
        QWidget *shown = m_fixture.open(window);
        QVERIFY(shown);
        const QStringList expected = NameRanges::expandAll(tabOrder);
        QCOMPARE(walk(shown, Qt::NoModifier), expected);
        QStringList backwards = expected;
        if (!backwards.isEmpty())
            std::reverse(backwards.begin() + 1, backwards.end());
        QCOMPARE(walk(shown, Qt::ShiftModifier), backwards);
    }

    void wholeOrder_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("fatal"); // empty: the order is taken
        QTest::newRow("as it stands") << ""
                                      << ""
                                      << "";
        QTest::newRow("a button left out")
            << "Command2"
            << ""
            << "Runcstfrm: Command2 takes the focus by Tab, but the window's Tab order leaves it "
               "out";
        QTest::newRow("a caption named")
            << ""
            << "Label1"
            << "Runcstfrm: Label1 is in the window's Tab order, but Tab cannot "
               "reach it";
        QTest::newRow("a picture never shown named")
            << ""
            << "Image30"
            << "Runcstfrm: Image30 is in the window's Tab order, but Tab "
               "cannot reach it";
        QTest::newRow("a name without a row")
            << ""
            << "Command5"
            << "Runcstfrm: Command5 is in the window's Tab order, but has no row";
    }
    void wholeOrder()
    {
        QFETCH(QString, left);
        QFETCH(QString, added);
        QFETCH(QString, fatal);
        expectChild({QStringLiteral("--tab-order"), left, added}, QStringLiteral("applied"), fatal);
    }

    void stacking_data() { windows(); }
    void stacking()
    {
        QFETCH(QString, window);
        QFETCH(QString, backToFront);
        QWidget *shown = m_fixture.open(window);
        QVERIFY(shown);
        QCOMPARE(TestWindowOrder::backToFront(shown), NameRanges::expandAll(backToFront));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareTestApplication();
    if (argc == 4 && std::strcmp(argv[1], "--tab-order") == 0)
        return applyChangedOrder(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestWindowOrder test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_windoworder.moc"
