// The casting-mat window: start contents, CLEAR, the focus rule, shortcuts and
// access keys, the exit question, stacking and fonts, driven as a user would.

#include "casting/pcgrandom.h"
#include "controls/caption.h"
#include "controls/commandbutton.h"
#include "controls/displayfield.h"
#include "controls/picturecontrol.h"
#include "controls/shape.h"
#include "shell/runcstfrm.h"
#include "support/controltablecheck.h"
#include "support/testapp.h"
#include "support/windowfixture.h"
#include "system/qtmessageboxes.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

class TestRuncstfrm : public QObject
{
    Q_OBJECT

    SteppingTicks m_ticks;
    std::unique_ptr<PcgRandom> m_random;
    QtMessageBoxes m_qtMessages; // the real message boxes, for the tests that answer them
    WindowFixture m_fixture;

    template <typename T = QWidget> T *control(const char *name)
    {
        return m_fixture.control<T>(name);
    }
    QString text(const char *name) { return m_fixture.text(name); }
    const QImage *stonePicture(const char *name)
    {
        return control<PictureControl>(name)->picture();
    }
    QLineEdit *subjectBox() { return m_fixture.subjectBox(); }
    QAction *action(const char *name) { return control<QAction>(name); }
    Runcstfrm *window() { return &m_fixture.mat(); }

private Q_SLOTS:
    void init()
    {
        // The program's own generator, on a clock reading that steps.
        m_random = std::make_unique<PcgRandom>(m_ticks, 7);
        m_fixture.start({.random = m_random.get()});
    }

    void cleanup() { m_fixture.stop(); }

    // At start-up every field holds its start text and the stones their start pictures.
    void startContents()
    {
        QCOMPARE(window()->windowTitle(), QStringLiteral("Skelvane"));
        QCOMPARE(text("Label1"), QStringLiteral(" SKELVANE "));
        QCOMPARE(text("Label4"), QString());
        QCOMPARE(text("Text2"),
                 QStringLiteral("     ENTER A SUBJECT IN THE BOX ABOVE, THEN CAST THE RUNES."));
        QCOMPARE(text("Text3"), QString());
        QCOMPARE(text("Text5"), QString());
        QCOMPARE(text("Text6"), QString());
        QCOMPARE(text("Text7"), QStringLiteral("THE RUNES WELCOME YOU"));
        QCOMPARE(text("Text8"), QString());
        QCOMPARE(text("Text9"), QStringLiteral("      "));
        QCOMPARE(text("Label3"), QString());
        QCOMPARE(text("Text10"), QString());
        QCOMPARE(window()->state().assessedSubject, QString());
        QCOMPARE(window()->state().stateMarker, QStringLiteral("Label7"));
        QCOMPARE(control<QLabel>("Label7")->text(), QStringLiteral("Label7"));
        QVERIFY(!control("Label7")->isVisible() && !control("Label6")->isVisible());
        // The hidden holders hold the catalogue's very pictures.
        for (int face = 1; face <= FaceCount; ++face) {
            const QByteArray holder = "Image" + QByteArray::number(pictureHolderNumber(face));
            QCOMPARE(stonePicture(holder.constData()), m_fixture.catalogue().facePicture(face));
            QVERIFY(!control(holder.constData())->isVisible());
        }
        QCOMPARE(stonePicture("Image30"), m_fixture.catalogue().faceDownPicture());
        QCOMPARE(stonePicture("Image27"), m_fixture.catalogue().startPicture(Position::Left));
        QCOMPARE(stonePicture("Image28"), m_fixture.catalogue().startPicture(Position::Centre));
        QCOMPARE(stonePicture("Image29"), m_fixture.catalogue().startPicture(Position::Right));
        QVERIFY(!window()->iconBarShown());
        QCOMPARE(control<Shape>("Shape10")->fill(), Shape::Fill::Solid);
        QCOMPARE(QApplication::focusWidget(), subjectBox());
    }

    // The window is its table: each row's control lies on the mat in the table's order (so
    // in front of the rows before it), as the row's kind, and every control of the window
    // has a row; only the mat itself, the menu bar with its menus, the inner parts of the
    // text boxes and the window's announcer (never drawn; it speaks to screen readers) are not
    // on the mat.
    void controlsAreTheTable()
    {
        QWidget *mat = window()->centralWidget();
        ControlTableCheck::verifyBuiltFromTable(mat, Runcstfrm::table());
        QStringList others;
        for (QWidget *widget : window()->findChildren<QWidget *>()) {
            const auto within = [widget](const char *className) {
                for (QWidget *up = widget; up; up = up->parentWidget()) {
                    if (up->inherits(className))
                        return true;
                }
                return false;
            };
            if (widget->window() == window() && widget != mat && widget->parentWidget() != mat &&
                !within("QMenuBar") && !within("QMenu") && !within("QLineEdit") &&
                !widget->inherits("Announcer"))
                others << QString::fromLatin1(widget->metaObject()->className());
        }
        QCOMPARE(others, QStringList());
    }

    // CLEAR empties the display, turns the stones face down where they lie and gives
    // the subject box the focus; the hidden fields keep their values. Twice is once.
    void clear_data()
    {
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("button once") << 1 << false;
        QTest::newRow("F7 once") << 1 << true;
        QTest::newRow("button twice") << 2 << false;
    }
    void clear()
    {
        QFETCH(int, times);
        QFETCH(bool, byKey);
        QTest::keyClicks(subjectBox(), QStringLiteral("LOVE"));
        const std::array<QPoint, 3> places{control("Image27")->pos(), control("Image28")->pos(),
                                           control("Image29")->pos()};
        DisplayState once;
        for (int i = 0; i < times; ++i) {
            if (byKey)
                QTest::keyClick(subjectBox(), Qt::Key_F7);
            else
                QTest::mouseClick(control("Command2"), Qt::LeftButton);
            if (i == 0)
                once = window()->state();
        }
        QCOMPARE(window()->state(), once);
        QCOMPARE(text("Label1"), QStringLiteral("   O.K.  READY"));
        for (const char *name : {"Label4", "Text2", "Text3", "Text5", "Text6", "Text7", "Text8",
                                 "Text9", "Label3", "Text10"})
            QVERIFY2(text(name).isEmpty(), name);
        for (const char *name : {"Image27", "Image28", "Image29"})
            QCOMPARE(stonePicture(name), m_fixture.catalogue().faceDownPicture());
        QCOMPARE((std::array<QPoint, 3>{control("Image27")->pos(), control("Image28")->pos(),
                                        control("Image29")->pos()}),
                 places);
        QCOMPARE(window()->state().stateMarker, QStringLiteral("Label7"));
        QCOMPARE(QApplication::focusWidget(), subjectBox());
    }

    // A click on a blackboard field or one of the labels sends the focus to the
    // subject box and leaves its text alone.
    void focusRule_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Text2", "Text3", "Text5", "Text6", "Text7", "Text8", "Text9",
                                 "Label1", "Label2", "Label3", "Label5"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void focusRule()
    {
        QFETCH(QString, name);
        QTest::keyClicks(subjectBox(), QStringLiteral(" TRAVEL "));
        auto *cast = control<QPushButton>("Command1");
        cast->setFocus();
        QCOMPARE(QApplication::focusWidget(), cast);
        QTest::mouseClick(window()->findChild<QWidget *>(name), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), subjectBox());
        QCOMPARE(subjectBox()->text(), QStringLiteral(" TRAVEL "));
    }

    // Every menu shortcut reaches its command while the subject box has the focus,
    // Ctrl+X included, which must not cut the subject.
    void shortcutsFromSubjectBox_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("command");
        QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << "MnuUsing";
        QTest::newRow("F2") << QKeySequence(Qt::Key_F2) << "mnuAbout";
        QTest::newRow("F3") << QKeySequence(Qt::Key_F3) << "MnuRunmal";
        QTest::newRow("F4") << QKeySequence(Qt::Key_F4) << "mnurnchart";
        QTest::newRow("F5") << QKeySequence(Qt::Key_F5) << "mnuCast";
        QTest::newRow("F6") << QKeySequence(Qt::Key_F6) << "mnuAnalyse";
        QTest::newRow("F7") << QKeySequence(Qt::Key_F7) << "mnuClear";
        QTest::newRow("F8") << QKeySequence(Qt::Key_F8) << "mnuprint";
        QTest::newRow("Ctrl+I") << QKeySequence(Qt::CTRL | Qt::Key_I) << "IconMnu";
        QTest::newRow("Ctrl+X") << QKeySequence(Qt::CTRL | Qt::Key_X) << "mnuQuit";
    }
    void shortcutsFromSubjectBox()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, command);
        QTest::keyClicks(subjectBox(), QStringLiteral("HOME"));
        subjectBox()->selectAll();
        QSignalSpy triggered(window()->findChild<QAction *>(command), &QAction::triggered);
        QTest::keySequence(subjectBox(), keys);
        QCOMPARE(triggered.count(), 1);
        if (command == QLatin1String("mnuQuit"))
            QCOMPARE(subjectBox()->text(), QStringLiteral("HOME"));
    }

    // Alt and the underlined letter press a button; the subject box keeps the focus.
    void accessKeys_data()
    {
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("button");
        QTest::newRow("Alt+C") << 'c' << "Command1";
        QTest::newRow("Alt+A") << 'a' << "Command4";
        QTest::newRow("Alt+P") << 'p' << "Command3";
        QTest::newRow("Alt+L") << 'l' << "Command2";
    }
    void accessKeys()
    {
        QFETCH(char, letter);
        QFETCH(QString, button);
        QSignalSpy clicked(window()->findChild<QPushButton *>(button), &QPushButton::clicked);
        QTest::keyClick(subjectBox(), letter, Qt::AltModifier);
        QTRY_COMPARE(clicked.count(), 1);
        QCOMPARE(QApplication::focusWidget(), subjectBox());
    }

    // Tab goes from the subject box to CAST, ANALYSIS, PRINT and CLEAR and back to the
    // subject box; Shift+Tab goes the same way backwards. Nothing else takes the focus.
    void tabOrder_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("visited");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << QStringList{"Text10",   "Command1", "Command4",
                                                                "Command3", "Command2", "Text10"};
        QTest::newRow("Shift+Tab")
            << int(Qt::Key_Backtab)
            << QStringList{"Text10", "Command2", "Command3", "Command4", "Command1", "Text10"};
    }
    void tabOrder()
    {
        QFETCH(int, key);
        QFETCH(QStringList, visited);
        QStringList went{QApplication::focusWidget()->objectName()};
        while (went.size() < visited.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            went << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(went, visited);
    }

    // The exit question: No changes nothing; Yes closes every window of the program.
    void exitAnsweredNo()
    {
        QTest::keyClicks(subjectBox(), QStringLiteral("WORK"));
        const DisplayState before = window()->state();
        QSignalSpy ended(window(), &Runcstfrm::programEnded);
        m_fixture.fakes().messages.answers = {false};
        QTest::keySequence(subjectBox(), QKeySequence(Qt::CTRL | Qt::Key_X));
        QCOMPARE(m_fixture.fakes().messages.shown.size(), 1);
        QCOMPARE(m_fixture.fakes().messages.shown[0].text, QStringLiteral("Are You Sure ?"));
        QCOMPARE(m_fixture.fakes().messages.shown[0].title, QStringLiteral("Exit Skelvane"));
        QCOMPARE(m_fixture.fakes().messages.shown[0].icon, MessageBoxes::Icon::Question);
        QVERIFY(m_fixture.fakes().messages.shown[0].question);
        QCOMPARE(window()->state(), before);
        QVERIFY(window()->isVisible());
        QCOMPARE(ended.count(), 0);
        QCOMPARE(QApplication::focusWidget(), subjectBox());
    }

    void exitAnsweredYesOrWindowClosed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Yes to the exit question") << "Yes";
        QTest::newRow("window closed") << "close";
        QTest::newRow("closed by the window manager") << "window manager";
    }
    void exitAnsweredYesOrWindowClosed()
    {
        QFETCH(QString, how);
        const bool byQuestion = how == QLatin1String("Yes");
        QWidget other; // stands for an open information window
        other.show();
        QSignalSpy ended(window(), &Runcstfrm::programEnded);
        if (byQuestion) {
            m_fixture.fakes().messages.answers = {true};
            action("mnuQuit")->trigger();
        } else if (how == QLatin1String("close")) {
            window()->close();
        } else {
            WindowFixture::closeByWindowManager(window());
        }
        QCOMPARE(ended.count(), 1);
        QVERIFY(!window()->isVisible());
        QVERIFY(!other.isVisible());
        QCOMPARE(m_fixture.fakes().messages.shown.size(), byQuestion ? 1 : 0);
    }

    // The real exit question closed without Yes, by Escape or by the window manager, counts
    // as No: the program goes on and loses nothing.
    void exitQuestionClosedIsNo_data()
    {
        QTest::addColumn<bool>("byWindowManager");
        QTest::newRow("Escape") << false;
        QTest::newRow("closed by the window manager") << true;
    }
    void exitQuestionClosedIsNo()
    {
        QFETCH(bool, byWindowManager);
        m_fixture.stop();
        m_fixture.start({.messages = &m_qtMessages, .random = m_random.get()});
        QTest::keyClicks(subjectBox(), QStringLiteral("WORK"));
        const DisplayState before = window()->state();
        QSignalSpy ended(window(), &Runcstfrm::programEnded);
        QPointer<QMessageBox> question;
        QTimer::singleShot(0, this, [&] {
            question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(question);
            QVERIFY(QTest::qWaitForWindowExposed(question));
            if (byWindowManager)
                WindowFixture::closeByWindowManager(question);
            else
                QTest::keyClick(question, Qt::Key_Escape);
        });
        action("mnuQuit")->trigger();
        QVERIFY(question.isNull() || !question->isVisible());
        QCOMPARE(ended.count(), 0);
        QVERIFY(window()->isVisible());
        QCOMPARE(window()->state(), before);
        QCOMPARE(subjectBox()->text(), QStringLiteral("WORK"));
    }

    // Where controls overlap, a click reaches the one in front; drawn shapes take none.
    void clickReachesFrontControl_data()
    {
        QTest::addColumn<QPoint>("twips");
        QTest::addColumn<QString>("reached");
        QTest::newRow("title line over the top band") << QPoint(2000, 200) << "Label1";
        QTest::newRow("odds line over the blackboard") << QPoint(6300, 6050) << "Label3";
        QTest::newRow("PROBABILITY over the blackboard") << QPoint(4800, 6060) << "Label5";
        QTest::newRow("SUBJECT : over the subject band") << QPoint(2000, 4150) << "Label2";
        QTest::newRow("ANALYSIS over its frame") << QPoint(5400, 240) << "Command4";
        QTest::newRow("CAST over its frame") << QPoint(6500, 4140) << "Command1";
        QTest::newRow("icon under its cover") << QPoint(240, 300) << "Image34";
        QTest::newRow("bare top band") << QPoint(600, 200) << "mat";
        QTest::newRow("blackboard field over the blackboard") << QPoint(3000, 5300) << "Text7";
    }
    void clickReachesFrontControl()
    {
        QFETCH(QPoint, twips);
        QFETCH(QString, reached);
        QWidget *mat = window()->centralWidget();
        const QPoint at(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0));
        QWidget *hit = mat->childAt(at);
        QCOMPARE(hit ? hit->objectName() : mat->objectName(), reached);
    }

    // Every fixed text fits its control in the font it is drawn with.
    void fixedTextsFit()
    {
        QList<QWidget *> checked;
        for (QLabel *label : window()->findChildren<QLabel *>()) {
            if (label->text().isEmpty() || !label->isVisibleTo(window()))
                continue;
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->objectName()));
            QVERIFY2(metrics.height() <= label->contentsRect().height() + 2,
                     qPrintable(label->objectName()));
            checked << label;
        }
        for (DisplayField *field : window()->findChildren<DisplayField *>()) {
            const QFontMetrics metrics(field->font());
            QVERIFY2(metrics.horizontalAdvance(field->text()) <= field->width() - 4,
                     qPrintable(field->objectName()));
            QVERIFY2(metrics.height() <= field->height(), qPrintable(field->objectName()));
            checked << field;
        }
        for (CommandButton *button : window()->findChildren<CommandButton *>()) {
            const QFontMetrics metrics(button->font());
            const QString shown = QString(button->text()).remove(QLatin1Char('&'));
            QVERIFY2(metrics.horizontalAdvance(shown) <= button->width() - 6,
                     qPrintable(button->objectName()));
            QVERIFY2(metrics.height() <= button->height() - 4, qPrintable(button->objectName()));
            checked << button;
        }
        QCOMPARE(checked.size(), 3 + 7 + 4); // captions with text, blackboard, buttons
        for (QWidget *widget : checked)
            QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans"));
    }
};

SKELVANE_TEST_MAIN(TestRuncstfrm)
#include "tst_runcstfrm.moc"
