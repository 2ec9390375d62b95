// The information windows owned by the casting mat (About, the Futhark chart, the Runes and
// Runemal page) keep the mat's keys to the mat: a shortcut or access key pressed while one of
// them is active leaves the mat's state, its picture and the open windows as they were, and
// asks, tells or prints nothing.

#include "support/castscript.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>

class TestInfoKeys : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;

    QImage matPicture() { return m_fixture.mat().grab().toImage(); }

    static QStringList openWindows()
    {
        QStringList names;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                names << window->objectName();
        }
        names.sort();
        return names;
    }

private Q_SLOTS:
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    void matKeysStayOnMat_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QKeySequence>("keys");
        const QList<std::pair<const char *, QKeySequence>> keys{
            {"F1", QKeySequence(Qt::Key_F1)},
            {"F2", QKeySequence(Qt::Key_F2)},
            {"F3", QKeySequence(Qt::Key_F3)},
            {"F4", QKeySequence(Qt::Key_F4)},
            {"F5", QKeySequence(Qt::Key_F5)},
            {"F6", QKeySequence(Qt::Key_F6)},
            {"F7", QKeySequence(Qt::Key_F7)},
            {"F8", QKeySequence(Qt::Key_F8)},
            {"Ctrl+I", QKeySequence(Qt::CTRL | Qt::Key_I)},
            {"Ctrl+X", QKeySequence(Qt::CTRL | Qt::Key_X)},
            {"Alt+C", QKeySequence(Qt::ALT | Qt::Key_C)},
            {"Alt+A", QKeySequence(Qt::ALT | Qt::Key_A)},
            {"Alt+P", QKeySequence(Qt::ALT | Qt::Key_P)},
            {"Alt+L", QKeySequence(Qt::ALT | Qt::Key_L)},
        };
        for (const char *window : {"Abtrnfrm", "Futhrkfrm", "Runmalfrm"}) {
            for (const auto &[name, sequence] : keys)
                QTest::addRow("%s %s", window, name) << QString::fromLatin1(window) << sequence;
        }
    }
    void matKeysStayOnMat()
    {
        QFETCH(QString, window);
        QFETCH(QKeySequence, keys);
        // A cast and its reading on the mat, so that casting, analysing, clearing and printing
        // would each change it.
        // A second cast's numbers are there for F5, should it reach the mat.
        m_fixture.random.numbers = castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"}) +
                                   castLaying(0.2f, {.left = "ONSUZ",
                                                     .centre = "FEHU INVERTED",
                                                     .right = "IHWAS",
                                                     .turnedFrom = "NAUTHIZ"});
        m_fixture.type(QStringLiteral(" LOVE "));
        QTest::keyClick(m_fixture.subjectBox(), Qt::Key_F5);
        QTest::keyClick(m_fixture.subjectBox(), Qt::Key_F6);
        QCOMPARE(m_fixture.mat().state().futureReading,
                 QStringLiteral("YOU WILL ENJOY THE FRUITS OF LIFE."));

        QWidget *info = m_fixture.open(window);
        QVERIFY(info);
        QApplication::setActiveWindow(info);
        QVERIFY(QTest::qWaitForWindowActive(info));
        const DisplayState state = m_fixture.mat().state();
        const QImage picture = matPicture();
        const QStringList windows = openWindows();
        const qsizetype messages = m_fixture.messages.shown.size();

        // About holds no focus; its keys go to the window itself.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : info;
        QCOMPARE(target->window(), info);
        QTest::keySequence(target, keys);
        QCoreApplication::processEvents();

        QVERIFY(m_fixture.mat().state() == state);
        QCOMPARE(matPicture(), picture);
        QCOMPARE(openWindows(), windows);
        QCOMPARE(m_fixture.messages.shown.size(), messages);
        QVERIFY(m_fixture.printer.pages.isEmpty());
        QCOMPARE(QApplication::activeWindow(), info);
    }

    // On the mat itself each menu key reaches its command once, whichever control has the
    // focus, and with none.
    void matKeysOnMat_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("command");
        const QList<std::tuple<QKeySequence, const char *>> keys{
            {QKeySequence(Qt::Key_F1), "MnuUsing"},
            {QKeySequence(Qt::Key_F5), "mnuCast"},
            {QKeySequence(Qt::Key_F7), "mnuClear"},
            {QKeySequence(Qt::CTRL | Qt::Key_I), "IconMnu"},
            {QKeySequence(Qt::CTRL | Qt::Key_X), "mnuQuit"},
        };
        for (const char *focus : {"Text10", "Command1", "nothing"}) {
            for (const auto &[sequence, command] : keys)
                QTest::addRow("%s %s", focus, command)
                    << QString::fromLatin1(focus) << sequence << QString::fromLatin1(command);
        }
    }
    void matKeysOnMat()
    {
        QFETCH(QString, focus);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, command);
        m_fixture.random.numbers = castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"});
        QWidget *target = &m_fixture.mat();
        if (focus == QLatin1String("nothing"))
            QApplication::focusWidget()->clearFocus();
        else
            (target = m_fixture.control(focus.toLatin1().constData()))->setFocus();
        QCOMPARE(QApplication::focusWidget(), target == &m_fixture.mat() ? nullptr : target);
        QSignalSpy triggered(m_fixture.mat().findChild<QAction *>(command), &QAction::triggered);
        QTest::keySequence(target, keys);
        QCOMPARE(triggered.count(), 1);
        if (command == QLatin1String("mnuCast"))
            QVERIFY(m_fixture.random.numbers.isEmpty());
    }
};

SKELVANE_TEST_MAIN(TestInfoKeys)
#include "tst_infokeys.moc"
