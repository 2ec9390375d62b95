// The blackboard only shows the reading: the mouse neither selects its texts nor opens a
// menu on them, and a click on it still sends the focus to the subject box.

#include "controls/displayfield.h"
#include "shell/runcstfrm.h"
#include "support/castscript.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

class TestBlackboard : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;

    DisplayField *field(const QString &name)
    {
        return m_fixture.control<DisplayField>(name.toLatin1().constData());
    }
    QLineEdit *subjectBox() { return m_fixture.subjectBox(); }

    // The seven fields, each with every gesture that selects text in a line edit.
    static void fieldsAndGestures()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gesture");
        for (const char *name : {"Text2", "Text3", "Text5", "Text6", "Text7", "Text8", "Text9"}) {
            for (const char *gesture : {"drag", "double-click", "triple-click"})
                QTest::addRow("%s %s", name, gesture)
                    << QString::fromLatin1(name) << QString::fromLatin1(gesture);
        }
    }

private Q_SLOTS:
    // A cast and an analysis, so that every field holds a text to select.
    void init()
    {
        m_fixture.start();
        m_fixture.fakes().random.numbers = castLaying(0.9f, {"FEHU", "URUZ", "MANNAZ"});
        QTest::keyClick(subjectBox(), Qt::Key_F5);
        QTest::keyClicks(subjectBox(), QStringLiteral(" LOVE "));
        QTest::keyClick(subjectBox(), Qt::Key_F6);
    }

    void cleanup() { m_fixture.stop(); }

    // Dragging across a field, or double- or triple-clicking it, selects nothing and leaves
    // the board as it was; the click sends the focus to the subject box.
    void mouseSelectsNothing_data() { fieldsAndGestures(); }
    void mouseSelectsNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, gesture);
        DisplayField *board = field(name);
        QVERIFY2(!board->text().trimmed().isEmpty(), "the analysis left the field empty");
        auto *cast = m_fixture.control<QPushButton>("Command1");
        cast->setFocus();
        QCOMPARE(QApplication::focusWidget(), cast);
        const QImage before = board->grab().toImage();

        const int y = board->height() / 2;
        if (gesture == QLatin1String("drag")) {
            const QPoint from(2, y);
            const QPoint to(board->width() - 2, y);
            QTest::mousePress(board, Qt::LeftButton, {}, from);
            for (int step = 1; step <= 8; ++step)
                QTest::mouseMove(board, from + (to - from) * step / 8);
            QTest::mouseRelease(board, Qt::LeftButton, {}, to);
        } else {
            // The word under the pointer: the middle of the field's text.
            const QPoint word(board->fontMetrics().horizontalAdvance(board->text()) / 2, y);
            QTest::mouseDClick(board, Qt::LeftButton, {}, word);
            if (gesture == QLatin1String("triple-click"))
                QTest::mouseClick(board, Qt::LeftButton, {}, word);
        }

        QVERIFY(!board->hasSelectedText());
        QCOMPARE(board->selectedText(), QString());
        QCOMPARE(board->grab().toImage(), before);
        QCOMPARE(QApplication::focusWidget(), subjectBox());
    }

    // A right-click on a field, sent as the window system sends it (so that it brings a
    // context menu request with it), opens no menu and no window, and moves no focus.
    void rightClickOpensNothing_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Text2", "Text3", "Text5", "Text6", "Text7", "Text8", "Text9"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void rightClickOpensNothing()
    {
        QFETCH(QString, name);
        DisplayField *board = field(name);
        auto *cast = m_fixture.control<QPushButton>("Command1");
        cast->setFocus();
        const QList<QWidget *> windowsBefore = QApplication::topLevelWidgets();
        const QImage before = board->grab().toImage();

        // A menu would run its own event loop; note it and close it from there.
        QPointer<QWidget> popup;
        QList<QWidget *> windowsDuring;
        bool looked = false;
        QTimer::singleShot(0, board, [&] {
            looked = true;
            popup = QApplication::activePopupWidget();
            windowsDuring = QApplication::topLevelWidgets();
            if (popup)
                popup->close();
        });
        QWindow *window = m_fixture.mat().windowHandle();
        const QPoint at = board->mapTo(&m_fixture.mat(), board->rect().center());
        QTest::mouseClick(window, Qt::RightButton, {}, at);
        QTRY_VERIFY(looked);

        QVERIFY(popup.isNull());
        QCOMPARE(windowsDuring.size(), windowsBefore.size());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore.size());
        QVERIFY(!board->hasSelectedText());
        QCOMPARE(board->grab().toImage(), before);
        QCOMPARE(QApplication::focusWidget(), cast);
    }
};

SKELVANE_TEST_MAIN(TestBlackboard)
#include "tst_blackboard.moc"
