// What each key does from each window and each focus. On the mat every key of its menus and
// of its stones runs its command once, whichever control has the focus, and with none. The
// information windows (About, the Futhark chart, the Runes and Runemal page, Help) keep the
// mat's keys to the mat: a shortcut or access key pressed while one of them is active leaves
// the mat's state, its picture and the open windows as they were, and asks, tells or prints
// nothing. Escape closes About and the chart, and nothing else.

#include "support/castscript.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QSignalSpy>

#include <memory>
#include <utility>
#include <vector>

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
            {"Ctrl+1", QKeySequence(Qt::CTRL | Qt::Key_1)},
            {"Ctrl+2", QKeySequence(Qt::CTRL | Qt::Key_2)},
            {"Ctrl+3", QKeySequence(Qt::CTRL | Qt::Key_3)},
            {"Alt+C", QKeySequence(Qt::ALT | Qt::Key_C)},
            {"Alt+A", QKeySequence(Qt::ALT | Qt::Key_A)},
            {"Alt+P", QKeySequence(Qt::ALT | Qt::Key_P)},
            {"Alt+L", QKeySequence(Qt::ALT | Qt::Key_L)},
        };
        for (const char *window : {"Abtrnfrm", "Futhrkfrm", "Runmalfrm", "Runhlpfrm"}) {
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
        m_fixture.fakes().random.numbers = castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"}) +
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
        const qsizetype messages = m_fixture.fakes().messages.shown.size();

        // About holds no focus; its keys go to the window itself.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : info;
        QCOMPARE(target->window(), info);
        QTest::keySequence(target, keys);
        QCoreApplication::processEvents();

        QVERIFY(m_fixture.mat().state() == state);
        QCOMPARE(matPicture(), picture);
        QCOMPARE(openWindows(), windows);
        QCOMPARE(m_fixture.fakes().messages.shown.size(), messages);
        QVERIFY(m_fixture.fakes().printer.pages.isEmpty());
        QCOMPARE(QApplication::activeWindow(), info);
    }

    // On the mat itself each key of its menus and stones runs its command once and no other,
    // whichever control has the focus, and with none; Escape runs none.
    void matKeysOnMat_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("command"); // empty: none
        const QList<std::tuple<QKeySequence, const char *>> keys{
            {QKeySequence(Qt::Key_F1), "MnuUsing"},
            {QKeySequence(Qt::Key_F2), "mnuAbout"},
            {QKeySequence(Qt::Key_F3), "MnuRunmal"},
            {QKeySequence(Qt::Key_F4), "mnurnchart"},
            {QKeySequence(Qt::Key_F5), "mnuCast"},
            {QKeySequence(Qt::Key_F6), "mnuAnalyse"},
            {QKeySequence(Qt::Key_F7), "mnuClear"},
            {QKeySequence(Qt::Key_F8), "mnuprint"},
            {QKeySequence(Qt::CTRL | Qt::Key_I), "IconMnu"},
            {QKeySequence(Qt::CTRL | Qt::Key_X), "mnuQuit"},
            {QKeySequence(Qt::CTRL | Qt::Key_1), "Image27Key"},
            {QKeySequence(Qt::CTRL | Qt::Key_2), "Image28Key"},
            {QKeySequence(Qt::CTRL | Qt::Key_3), "Image29Key"},
            {QKeySequence(Qt::Key_Escape), ""},
        };
        for (const char *focus :
             {"Text10", "Command1", "Command4", "Command3", "Command2", "nothing"}) {
            for (const auto &[sequence, command] : keys)
                QTest::addRow("%s %s", focus, qPrintable(sequence.toString()))
                    << QString::fromLatin1(focus) << sequence << QString::fromLatin1(command);
        }
    }
    void matKeysOnMat()
    {
        QFETCH(QString, focus);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, command);
        m_fixture.fakes().random.numbers = castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"});
        QWidget *target = &m_fixture.mat();
        if (focus == QLatin1String("nothing"))
            QApplication::focusWidget()->clearFocus();
        else
            (target = m_fixture.control(focus.toLatin1().constData()))->setFocus();
        QCOMPARE(QApplication::focusWidget(), target == &m_fixture.mat() ? nullptr : target);
        // Spies rather than connections, which would outlive this row's count.
        std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
        for (QAction *action : m_fixture.mat().findChildren<QAction *>()) {
            if (!action->objectName().isEmpty())
                spies.emplace_back(action->objectName(),
                                   std::make_unique<QSignalSpy>(action, &QAction::triggered));
        }
        QTest::keySequence(target, keys);
        QMap<QString, int> triggered;
        for (const auto &[name, spy] : spies) {
            if (!spy->isEmpty())
                triggered[name] += int(spy->count());
        }
        QMap<QString, int> expected;
        if (!command.isEmpty())
            expected[command] = 1;
        QCOMPARE(triggered, expected);
        if (command == QLatin1String("mnuCast"))
            QVERIFY(m_fixture.fakes().random.numbers.isEmpty());
    }

    // The information windows' own key: Escape closes About and the chart as a click on them
    // does, and leaves the Runes and Runemal page and Help open.
    void escapeOnInfoWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("closes");
        QTest::newRow("About") << "Abtrnfrm" << true;
        QTest::newRow("chart") << "Futhrkfrm" << true;
        QTest::newRow("Runes and Runemal") << "Runmalfrm" << false;
        QTest::newRow("Help") << "Runhlpfrm" << false;
    }
    void escapeOnInfoWindows()
    {
        QFETCH(QString, window);
        QFETCH(bool, closes);
        QPointer<QWidget> info = m_fixture.open(window);
        QVERIFY(info);
        QApplication::setActiveWindow(info);
        QVERIFY(QTest::qWaitForWindowActive(info));
        const DisplayState state = m_fixture.mat().state();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : info.data(),
                        Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(!info || info->isHidden(), closes);
        QVERIFY(m_fixture.mat().state() == state);
        QVERIFY(m_fixture.fakes().urlOpener.opened.isEmpty());
    }
};

SKELVANE_TEST_MAIN(TestInfoKeys)
#include "tst_infokeys.moc"
