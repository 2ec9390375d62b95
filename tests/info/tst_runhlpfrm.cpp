// The help page: F1 shows the icon bar and one help window; OK closes it and hides
// the icon bar whatever it was; its texts, underlined access letters, pointer lines,
// and a frame that grows without moving anything.

#include "controls/line.h"
#include "controls/mnemoniccaption.h"
#include "controls/twips.h"
#include "info/runhlpfrm.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

// Drives the help window through the shared fixture and checks its behaviour first, then its
// looks. Each test opens the window anew through m_fixture, finds controls by object name and
// compares either properties or pixels grabbed from the window. The _data functions supply rows
// that the test of the same name fetches, so column names must agree between the two. Opening and
// closing tests also watch the mat's icon bar, because the window switches it on when it opens and
// off when it goes.
class TestRunhlpfrm : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;

private Q_SLOTS:
    // Qt Test calls init and cleanup around every data row as well as every plain test, so a row
    // that leaves Help open or the icon bar on does not set the starting state of the next.
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    // F1 shows the icon bar and opens Help; F1 again leaves the same one window.
    void opensOnce()
    {
        // Establishes the starting state; without it the check after F1 would also pass if the bar
        // had been on all along.
        QVERIFY(!m_fixture.mat().iconBarShown());
        // The QPointer turns null if the window is deleted, so the comparison after the second F1
        // cannot match a stale address.
        QPointer<QWidget> first = m_fixture.openByKey(QStringLiteral("Runhlpfrm"), Qt::Key_F1);
        QVERIFY(first);
        QVERIFY(m_fixture.mat().iconBarShown());
        QCOMPARE(m_fixture.openByKey(QStringLiteral("Runhlpfrm"), Qt::Key_F1), first.data());
        // The pointer comparison shows that the same window came back; the count shows that no
        // second one was made beside it.
        QCOMPARE(WindowFixture::windows(QStringLiteral("Runhlpfrm")).size(), 1);
        QVERIFY(m_fixture.mat().iconBarShown());
    }

    // OK, however pressed, or a close by the window manager closes Help and leaves the
    // icon bar off, even when it was on before Help was opened.
    void closes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("iconBarBefore");
        // Five ways of closing, each with the bar off and on before, give ten rows. The two
        // starting states matter because closing has to switch the bar off, not restore what it
        // was.
        for (const char *how : {"click", "Enter", "Space", "Alt+O", "window manager"}) {
            QTest::newRow(
                qPrintable(QStringLiteral("%1, icon bar off before").arg(QLatin1String(how))))
                << how << false;
            QTest::newRow(
                qPrintable(QStringLiteral("%1, icon bar on before").arg(QLatin1String(how))))
                << how << true;
        }
    }
    void closes()
    {
        QFETCH(QString, how);
        QFETCH(bool, iconBarBefore);
        // The bar is switched on through the menu's own action, found by object name; the result
        // is used unchecked, so the action must keep the name IconMnu. The comparison that follows
        // proves that the trigger took effect, or that the bar is off when nothing was triggered.
        if (iconBarBefore)
            m_fixture.mat().findChild<QAction *>(QStringLiteral("IconMnu"))->trigger();
        QCOMPARE(m_fixture.mat().iconBarShown(), iconBarBefore);
        QPointer<QWidget> help = m_fixture.open(QStringLiteral("Runhlpfrm"));
        QVERIFY(help);
        QVERIFY(m_fixture.mat().iconBarShown());
        // QApplication::focusWidget() reports the focus of the active window only, so the test
        // waits for activation before it asks whether OK has the focus.
        QTRY_VERIFY(help->isActiveWindow());
        auto *ok = WindowFixture::control<QPushButton>(help, QStringLiteral("Command1"));
        QCOMPARE(QApplication::focusWidget(), ok);
        // Enter and Space go to the button itself, while Alt+O goes to the window and has to reach
        // OK through its access key. The last branch takes whatever is left, so a new name added
        // to the rows without a branch here would run as a window manager close.
        if (how == QLatin1String("click"))
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (how == QLatin1String("Enter"))
            QTest::keyClick(ok, Qt::Key_Return);
        else if (how == QLatin1String("Space"))
            QTest::keyClick(ok, Qt::Key_Space);
        else if (how == QLatin1String("Alt+O"))
            QTest::keyClick(help, Qt::Key_O, Qt::AltModifier);
        else
            WindowFixture::closeByWindowManager(help);
        // Waits for the window to be destroyed, not merely hidden. The bar is then read at once
        // with no further waiting, so it must already be off by the time the window is gone.
        QTRY_VERIFY(help.isNull());
        QVERIFY(!m_fixture.mat().iconBarShown());
    }

    // Clicks and double-clicks anywhere but OK do nothing.
    void otherClicksIgnored_data()
    {
        QTest::addColumn<QPoint>("twips");
        QTest::newRow("welcome text") << QPoint(3000, 500);
        QTest::newRow("picture") << QPoint(3300, 3600);
        QTest::newRow("note") << QPoint(2000, 5900);
        QTest::newRow("bare background") << QPoint(6500, 6300);
    }
    // The points are in twips, not pixels, and each gets a single click and then a double one, the
    // third argument of clickAt.
    void otherClicksIgnored()
    {
        QFETCH(QPoint, twips);
        QPointer<QWidget> help = m_fixture.open(QStringLiteral("Runhlpfrm"));
        QVERIFY(help);
        WindowFixture::clickAt(help, twips);
        WindowFixture::clickAt(help, twips, true);
        // Lets queued events run first, so that a close which had only been posted by the clicks
        // would show in the checks below.
        QTest::qWait(0);
        QVERIFY(help && help->isVisible());
        // Closing Help switches the bar off, so a bar still on is a second sign that no closing
        // took place.
        QVERIFY(m_fixture.mat().iconBarShown());
    }

    // Title "Runes Help" without buttons, a task bar button, a sizable grey window of
    // 444 x 423 at 97, 47 pixels from the screen's corner, whose controls stay put
    // and whose new room is grey when it grows.
    void frameAndResize()
    {
        QWidget *help = m_fixture.open(QStringLiteral("Runhlpfrm"));
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("Runes Help"));
        const Qt::WindowFlags flags = help->windowFlags();
        // The type is masked out and compared whole because the window type values share bits:
        // Qt::Tool, for one, contains the bit of Qt::Window, and a plain bit test would accept it.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        // This hint turns off the default title bar decorations, so just those asked for
        // explicitly appear; here that is the title without close, system menu, minimise or
        // maximise buttons.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint)));
        QVERIFY(!help->parentWidget());
        QVERIFY(!help->windowIcon().isNull());
        QCOMPARE(help->size(), QSize(444, 423));
        QCOMPARE(help->geometry().topLeft(), help->screen()->geometry().topLeft() + QPoint(97, 47));
        // Equal limits would mean a fixed size, as on the chart; differing ones leave the frame
        // free to be dragged.
        QVERIFY(help->maximumSize() != help->minimumSize());

        // Places are kept by object name, so children need distinct names to be compared with
        // their own place. A child that first appears during the resize has no entry and is
        // compared with a null rectangle.
        QMap<QString, QRect> places;
        for (QWidget *child : help->findChildren<QWidget *>())
            places[child->objectName()] = child->geometry();
        help->resize(600, 560);
        QCOMPARE(help->size(), QSize(600, 560));
        for (QWidget *child : help->findChildren<QWidget *>())
            QCOMPARE(child->geometry(), places.value(child->objectName()));
        const QImage shown = help->grab().toImage();
        // All three points lie outside the old 444 x 423 area: x 550 is to the right of it, y 500
        // is below it, and 590, 550 is past both edges. They therefore test the new room and not
        // ground that was painted before.
        for (const QPoint at : {QPoint(550, 100), QPoint(300, 500), QPoint(590, 550)})
            QCOMPARE(QColor(shown.pixel(at)), QColor(192, 192, 192));
    }

    // Every text word for word, trailing and double blanks included, in its colour,
    // and fitting its label.
    void texts_data()
    {
        // The expected strings include the ampersands, since QLabel::text() returns them as set.
        // Blanks at the joins between adjacent literals and at the end of a text count too:
        // instruction 2 ends in four of them.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        const QColor darkRed(128, 0, 0);
        QTest::newRow("welcome") << "Label1(0)"
                                 << "Welcome to Skelvane. Below is a picture of the main screen "
                                    "showing features which are operated by "
                                    "clicking with a mouse. Most of the controls can also be "
                                    "accessed  directly from the keyboard by "
                                    "using these 'hot keys':-  F1-Help, F2-About, "
                                    "F3-Runes+Runemal, F4-Rune Chart, F5-Cast, "
                                    "F6-Analyse, F7-Clear Display, F8- Print, Tab- Move Focus, "
                                    "Ctrl.I - Icon Bar  and  Ctrl.X-Exit. "
                                 << QColor(0, 0, 64);
        QTest::newRow("instruction 1") << "Label1(2)"
                                       << "1. Type in the green box the subject you would like to "
                                          "consult the runes about. OR click an icon "
                                          "from the icon bar on the left."
                                       << darkRed;
        QTest::newRow("instruction 2")
            << "Label1(3)"
            << "2. Click the &CAST button and the runes are spread automatically.    " << darkRed;
        QTest::newRow("instruction 3")
            << "Label1(4)"
            << "3. Clicking the &ANALYSIS button will generate a report in the blackboard area."
            << darkRed;
        QTest::newRow("instruction 4")
            << "Label1(5)"
            << "4. You can clear the display  using the C&LEAR  button." << darkRed;
        QTest::newRow("instruction 5")
            << "Label2"
            << "5. Clicking &PRINT sends the report to the printer for hard copy. " << darkRed;
        QTest::newRow("instruction 6")
            << "Label1(6)"
            << "6. Pulling down the &OPTIONS MENU gives you access to the main controls.  You can "
               "switch the "
               "&ICON BAR on or off and you can close the program by selecting &EXIT."
            << darkRed;
        QTest::newRow("note") << "Label4"
                              << "Note : If you double click on a rune stone, the rune's name is "
                                 "displayed in the window above the "
                                 "casting mat. "
                              << QColor(224, 224, 224);
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QWidget *help = m_fixture.open(QStringLiteral("Runhlpfrm"));
        QVERIFY(help);
        auto *label = WindowFixture::control<QLabel>(help, name);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(label->font().pixelSize(), 11);
        QVERIFY(label->font().bold());
        // QFontInfo tells which font was really matched, whereas the label's font() only repeats
        // the request, so a machine that substitutes another family fails here. The fit measured
        // below depends on that font's widths.
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
        QVERIFY(label->wordWrap());
        // The text is wrapped to the label's width, and the resulting rectangle may come out
        // taller than the one passed in; that is what reveals clipped text. TextShowMnemonic keeps
        // the ampersands from adding width that is never drawn.
        const QRect needed =
            QFontMetrics(label->font())
                .boundingRect(label->contentsRect(), Qt::TextWordWrap | Qt::TextShowMnemonic, text);
        QVERIFY2(needed.height() <= label->contentsRect().height(),
                 qPrintable(QStringLiteral("%1 > %2")
                                .arg(needed.height())
                                .arg(label->contentsRect().height())));
    }

    // No ampersand shows: each letter after one is underlined instead. Drawn beside
    // the same text without ampersands, the page differs only by a short rule under
    // each such letter.
    void accessLettersUnderlined_data()
    {
        // The number is how many ampersands the text holds, hence how many separate rules are
        // expected: &OPTIONS, &ICON BAR and &EXIT make 3 for instruction 6.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("letters");
        QTest::newRow("instruction 2, C") << "Label1(3)" << 1;
        QTest::newRow("instruction 3, A") << "Label1(4)" << 1;
        QTest::newRow("instruction 4, L") << "Label1(5)" << 1;
        QTest::newRow("instruction 5, P") << "Label2" << 1;
        QTest::newRow("instruction 6, O, I and E") << "Label1(6)" << 3;
    }
    // Finds the underlines by difference: the label's picture is compared with that of a twin
    // drawn without ampersands, and the changed pixels are gathered into rectangles that are then
    // counted and measured.
    void accessLettersUnderlined()
    {
        QFETCH(QString, name);
        QFETCH(int, letters);
        QWidget *help = m_fixture.open(QStringLiteral("Runhlpfrm"));
        QVERIFY(help);
        auto *label = WindowFixture::control<QLabel>(help, name);
        // The twin must match in ground, size, font, colour, alignment and wrapping. Any
        // difference there would move or recolour whole letters, and those pixels would be counted
        // as rules.
        QWidget plain;
        plain.setPalette(help->palette());
        plain.setAutoFillBackground(true);
        plain.resize(label->size());
        auto *bare = new Caption(
            QStringLiteral("bare"), label->rect(), label->font(),
            {label->palette().color(QPalette::WindowText), {}, false, label->alignment(), true},
            &plain);
        // The ampersands are removed from a copy, so the label under test keeps its own text.
        bare->setText(QString(label->text()).remove(QLatin1Char('&')));
        const QImage withMarks = label->grab().toImage();
        const QImage without = plain.grab().toImage();
        // The loops below read both images at the same coordinates, which needs equal sizes.
        QCOMPARE(withMarks.size(), without.size());

        // Rules: runs of changed pixels along a row, at most two rows deep.
        QList<QRect> rules;
        for (int y = 0; y < withMarks.height(); ++y) {
            for (int x = 0; x < withMarks.width(); ++x) {
                if (withMarks.pixel(x, y) == without.pixel(x, y))
                    continue;
                const QPoint at(x, y);
                // A pixel joins a rule if it lies within one pixel of its rectangle, diagonals
                // included. Say (20, 14) starts a 1x1 rule: grown by one it spans x 19 to 21, so
                // (21, 14) joins and makes it 2x1. A pixel at (23, 14) is beyond the new reach of
                // 22 and starts a rule of its own.
                auto rule = std::find_if(rules.begin(), rules.end(), [&](const QRect &r) {
                    return r.adjusted(-1, -1, 1, 1).contains(at);
                });
                if (rule == rules.end())
                    rules << QRect(at, QSize(1, 1));
                else
                    *rule = rule->united(QRect(at, QSize(1, 1)));
            }
        }
        QCOMPARE(rules.size(), letters);
        for (const QRect &rule : rules) {
            // The limits tell an underline from a changed letter, which would be taller than two
            // rows.
            QVERIFY2(rule.height() <= 2 && rule.width() >= 2 && rule.width() <= 12,
                     qPrintable(QStringLiteral("%1x%2").arg(rule.width()).arg(rule.height())));
        }
    }

    // Each pointer line runs from its instruction to its feature on the picture, in
    // front of the picture, in its red.
    void pointerLines_data()
    {
        // The ends are in twips and pass through twipsPoint before any comparison with pixels;
        // "to" is the end that lies on the picture.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Line4, instruction 1 to the subject box")
            << "Line4" << QPoint(2880, 5184) << QPoint(2952, 4140) << QColor(255, 0, 0);
        QTest::newRow("Line3, instruction 2 to CAST")
            << "Line3" << QPoint(5328, 4032) << QPoint(4572, 4032) << QColor(255, 0, 0);
        QTest::newRow("Line1, instruction 3 to ANALYSIS")
            << "Line1" << QPoint(5040, 3168) << QPoint(3852, 2628) << QColor(192, 0, 0);
        QTest::newRow("Line5, instruction 4 to CLEAR")
            << "Line5" << QPoint(5112, 1800) << QPoint(4572, 2412) << QColor(255, 0, 0);
        QTest::newRow("Line6, instruction 5 to the menu bar")
            << "Line6" << QPoint(2556, 1836) << QPoint(3816, 2268) << QColor(255, 0, 0);
        QTest::newRow("Line2, instruction 6 to the Options menu")
            << "Line2" << QPoint(1368, 2988) << QPoint(1908, 2376) << QColor(192, 0, 0);
    }
    void pointerLines()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QColor, colour);
        QWidget *help = m_fixture.open(QStringLiteral("Runhlpfrm"));
        QVERIFY(help);
        auto *line = WindowFixture::control<Line>(help, name);
        QCOMPARE(line->from(), twipsPoint(from));
        QCOMPARE(line->to(), twipsPoint(to));
        QWidget *picture = WindowFixture::control(help, QStringLiteral("Image1"));
        const QObjectList children = help->children();
        // Qt paints siblings in the order of the children list, later ones on top, so a line
        // listed after the picture is drawn in front of it.
        QVERIFY(children.indexOf(line) > children.indexOf(picture));
        // The end on the picture shows the line's colour.
        const QImage shown = help->grab().toImage();
        QCOMPARE(QColor(shown.pixel(twipsPoint(to))), colour);
    }

    // The picture of the main window, at its own size; OK with its tooltip.
    void pictureAndOk()
    {
        QWidget *help = m_fixture.open(QStringLiteral("Runhlpfrm"));
        QVERIFY(help);
        QWidget *picture = WindowFixture::control(help, QStringLiteral("Image1"));
        // 200 x 204 is also the size of the help bitmap, so the picture is shown without scaling.
        QCOMPARE(picture->geometry(), QRect(118, 139, 200, 204));
        // Grabbing the picture alone leaves out its siblings, so the pointer lines in front cannot
        // cover the sampled points, which count from the picture's own corner.
        const QImage shown = picture->grab().toImage();
        // The mat's dark red shows around the stones in the middle of the picture.
        for (const QPoint at : {QPoint(30, 100), QPoint(170, 60), QPoint(100, 45)})
            QCOMPARE(QColor(shown.pixel(at)), QColor(128, 0, 0));
        auto *ok = WindowFixture::control<QPushButton>(help, QStringLiteral("Command1"));
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        QCOMPARE(ok->toolTip(), QStringLiteral("close this window"));
        QVERIFY(!ok->font().bold());
        // The whole list is compared, so a label or line that began to accept the focus would fail
        // here. With OK as the sole stop, Tab cannot take the focus away from the button that
        // Enter and Space press.
        QList<QWidget *> focusable;
        for (QWidget *child : help->findChildren<QWidget *>()) {
            if (child->focusPolicy() != Qt::NoFocus)
                focusable << child;
        }
        QCOMPARE(focusable, QList<QWidget *>{ok});
    }
};

SKELVANE_TEST_MAIN(TestRunhlpfrm)
#include "tst_runhlpfrm.moc"
