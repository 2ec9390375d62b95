// Every window of the program (tools/windowlist.h) is built from its control table, and
// what must hold of any table holds of its: the controls are the table's rows, no more and
// no fewer, in its order; each name is found once in its window; every control lies where
// it can be seen; a screen reader finds a name for every control it is told of, and is
// never told of a decoration.

#include "support/controltablecheck.h"
#include "support/testapp.h"
#include "support/windowfixture.h"
#include "support/windowtables.h"
#include "tools/windowlist.h"

#include <QAccessible>
#include <QMainWindow>
#include <QSet>

class TestWindowTables : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;

    // The window called `name`, open as a user finds it; the main window with its icon bar
    // shown, so that every control that can be seen is.
    QWidget *open(const QString &name)
    {
        QWidget *window = m_fixture.open(name);
        if (window == &m_fixture.mat())
            m_fixture.mat().setIconBarShown(true);
        return window;
    }

    // What the window's controls are built on: the mat in the main window, the window itself
    // elsewhere.
    static QWidget *pane(QWidget *window)
    {
        auto *mainWindow = qobject_cast<QMainWindow *>(window);
        return mainWindow ? mainWindow->centralWidget() : window;
    }

    // The objects a screen reader is told of under `node`, at any depth.
    static void collectExposed(QAccessibleInterface *node, QSet<QObject *> &found)
    {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            found << child->object();
            collectExposed(child, found);
        }
    }

private Q_SLOTS:
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    void builtFromTable_data() { windows(); }
    void builtFromTable()
    {
        QFETCH(QString, window);
        QWidget *shown = open(window);
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), window);
        ControlTableCheck::verifyBuiltFromTable(pane(shown), windowTable(window));
    }

    // A control is found by its name (as the handlers and the tests find it), so no other
    // object of its window, a control, a menu item or the window itself, bears it.
    void namesFoundOnce_data() { windows(); }
    void namesFoundOnce()
    {
        QFETCH(QString, window);
        QWidget *shown = open(window);
        QVERIFY(shown);
        QStringList problems;
        for (const Control::Row &row : windowTable(window)) {
            const QString name = row.name;
            const qsizetype bearers =
                shown->findChildren<QObject *>(name).size() + (shown->objectName() == name ? 1 : 0);
            if (bearers != 1)
                problems << QStringLiteral("%1: borne by %2 objects").arg(name).arg(bearers);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Every control shown lies where it can be seen, and what "inside" means:
    // - it overlaps its window; but a closer kept out of sight (a push button answering a key,
    //   and named for assistive technology) lies wholly outside, where no one sees or clicks
    //   it: a push button is seen whole or not at all;
    // - a decoration (a ruling, a line, the window's raised edge) may overhang: it is drawn
    //   clipped at the window's edge, as it is meant to be seen;
    // - any other control starts inside the window (its top left corner), so that what it
    //   shows is cut, if at all, only at its far end, as a caption's box may run past the
    //   bottom edge beyond its text; or it covers the whole window, as a ground picture
    //   that catches every click does.
    // Controls never shown are not held to this.
    void placesInside_data() { windows(); }
    void placesInside()
    {
        QFETCH(QString, window);
        QWidget *shown = open(window);
        QVERIFY(shown);
        const QRect inside = pane(shown)->rect();
        QStringList problems;
        for (const Control::Row &row : windowTable(window)) {
            const QString name = row.name;
            const QWidget *control = WindowFixture::control(pane(shown), name);
            if (!control->isVisible())
                continue;
            const QRect place = control->geometry();
            const QString where = QStringLiteral("%1 at %2, %3, %4 x %5 in %6 x %7: ")
                                      .arg(name)
                                      .arg(place.x())
                                      .arg(place.y())
                                      .arg(place.width())
                                      .arg(place.height())
                                      .arg(inside.width())
                                      .arg(inside.height());
            if (control->inherits("QPushButton")) {
                if (place.intersects(inside) && !inside.contains(place))
                    problems << where + QStringLiteral("a button partly seen");
            } else if (!place.intersects(inside)) {
                problems << where + QStringLiteral("wholly outside");
            } else if (!row.decoration && !inside.contains(place.topLeft()) &&
                       !place.contains(inside)) {
                problems << where + QStringLiteral("starts outside");
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Through the accessibility interface, as a screen reader sees them: the window and every
    // control shown that is not a decoration have a name, or a caption that names them; no
    // decoration, and no control
    // never shown, is in the tree of what the screen reader is told of.
    void assistiveTechnology_data() { windows(); }
    void assistiveTechnology()
    {
        QFETCH(QString, window);
        QWidget *shown = open(window);
        QVERIFY(shown);
        QAccessibleInterface *top = QAccessible::queryAccessibleInterface(shown);
        QVERIFY(!top->text(QAccessible::Name).trimmed().isEmpty());
        QSet<QObject *> exposed;
        collectExposed(top, exposed);
        QStringList problems;
        for (const Control::Row &row : windowTable(window)) {
            const QString name = row.name;
            QWidget *control = WindowFixture::control(pane(shown), name);
            const bool kept = row.decoration || row.hidden || !control->isVisible();
            if (kept && exposed.contains(control))
                problems << name + QStringLiteral(": told of, but kept from assistive technology");
            if (kept)
                continue;
            if (!exposed.contains(control))
                problems << name + QStringLiteral(": shown, but not told of");
            else if (QAccessibleInterface *told = QAccessible::queryAccessibleInterface(control);
                     told->text(QAccessible::Name).trimmed().isEmpty() &&
                     told->relations(QAccessible::Label).isEmpty())
                problems << name + QStringLiteral(": no name");
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

private:
    static void windows()
    {
        QTest::addColumn<QString>("window");
        for (const WindowList::Window &window : WindowList::All)
            QTest::newRow(window.name) << QString::fromLatin1(window.name);
    }
};

SKELVANE_TEST_MAIN(TestWindowTables)
#include "tst_windowtables.moc"
