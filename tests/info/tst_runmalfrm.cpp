// The page "Runes and Runemal": one window, centred, with its heading and four
// paragraphs; the ways that close it, the double-click that only explains, and the
// clicks that do nothing.

#include "controls/twips.h"
#include "info/runmalfrm.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QLabel>
#include <QScreen>

// Each test opens the page anew through the fixture, acts on it with simulated keys and clicks,
// and reads the outcome from the widgets and from the fixture's record of messages shown. A
// function ending in _data feeds its rows one by one to the test of the same name, whose QFETCH
// names must match the column names. Tests that expect the page to go watch it through a QPointer,
// which turns null on destruction; tests that expect it to stay first let pending events run.
// Click positions are given in twips, sizes and places in pixels.
class TestRunmalfrm : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;

private Q_SLOTS:
    // Qt Test calls this before each test and again before each data row, so a row that expects
    // exactly one message doesn't count those of the row before.
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    // F3 twice leaves the same one page open.
    void opensOnce()
    {
        QPointer<QWidget> first = m_fixture.open(QStringLiteral("Runmalfrm"));
        QVERIFY(first);
        // Comparing with the QPointer also catches a page that was closed and rebuilt: the pointer
        // would then be null and not equal the new window.
        QCOMPARE(m_fixture.openByKey(QStringLiteral("Runmalfrm"), Qt::Key_F3), first.data());
        QCOMPARE(WindowFixture::windows(QStringLiteral("Runmalfrm")).size(), 1);
    }

    // Title "Information" with a close button only, no task bar button, a fixed
    // 576 x 458 client area centred on the screen, the focus on the hidden button.
    void frameAndPlace()
    {
        QWidget *page = m_fixture.open(QStringLiteral("Runmalfrm"));
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("Information"));
        const Qt::WindowFlags flags = page->windowFlags();
        // The mask is needed because Qt::Tool shares bits with the other window types: a bare test
        // of flags & Qt::Tool would be true for an ordinary window too.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!page->windowIcon().isNull());
        QCOMPARE(page->size(), QSize(576, 458));
        QCOMPARE(page->minimumSize(), page->maximumSize());
        const QPoint centre = page->screen()->availableGeometry().center();
        // One pixel of slack, since QRect::center() rounds to whole pixels: a page 576 wide has
        // its centre 287 pixels from its left edge, not 288.
        QVERIFY(qAbs(page->geometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(page->geometry().center().y() - centre.y()) <= 1);
        QCOMPARE(page->palette().color(QPalette::Window), QColor(255, 255, 224));
        // Activation arrives through the event loop, and QApplication::focusWidget() is null until
        // a window of the program is active, so this wait must come before the focus check.
        QTRY_VERIFY(page->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(),
                 WindowFixture::control(page, QStringLiteral("Command1")));
        // The button is out of sight by its place beyond the page's edge, not by hide(): a hidden
        // widget could not hold the focus.
        QVERIFY(!page->rect().intersects(
            WindowFixture::control(page, QStringLiteral("Command1"))->geometry()));
    }

    // The heading and the four paragraphs, word for word, double blanks included; each
    // paragraph's text ends inside its label and above the window's bottom edge.
    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Label2") << "Label2"
                                << "Runes and Runemal";
        // Adjacent literals are joined with nothing between them, so the blank that ends a piece
        // belongs to the text; keep it when the lines are broken differently.
        QTest::newRow("Label1(0)")
            << "Label1(0)"
            << "For centuries, rune stones have been used to guide man through the uncertainties "
               "of time. "
               "They can provide us with a link between ourselves and the divine.";
        QTest::newRow("Label1(1)") << "Label1(1)"
                                   << "The symbols are the letters or glyphs which became Futhark "
                                      "-  the early Norse and Anglo Saxon "
                                      "alphabet. When casting runes a blank stone is also used.  "
                                      "It is believed that runes have been "
                                      "around since c.200 B.C. the word 'rune' originating from "
                                      "'run' or 'runa' meaning a secret or "
                                      "mystery.";
        QTest::newRow("Label1(2)") << "Label1(2)"
                                   << "These runes can help unlock secrets and mysteries but they "
                                      "can't tell you what to do or what "
                                      "will happen. Interpretation is a personal matter. The runes "
                                      "can help you get in touch with "
                                      "yourself and situations around you.";
        QTest::newRow("Label1(3)") << "Label1(3)"
                                   << "Traditionally, rune stones are drawn from a small leather "
                                      "bag, then spread in a pre-determined "
                                      "formation. Each rune is assigned its own symbolism and the "
                                      "position of each one is also "
                                      "symbolic. In the three rune spread used here the stones are "
                                      "read right to left, the rightmost "
                                      "stone indicating the present, the centre - suggested action "
                                      "and the leftmost - the future.  Use "
                                      "the runes wisely and you will be well rewarded. Welcome to "
                                      "runemal - the art of rune-casting.";
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QWidget *page = m_fixture.open(QStringLiteral("Runmalfrm"));
        QVERIFY(page);
        auto *label = WindowFixture::control<QLabel>(page, name);
        QCOMPARE(label->text(), text);
        // QFontInfo tells the font really in use, where QFont only repeats the one asked for. A
        // substitute font would also make the measurements below meaningless.
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("osifont"));
        // The text is wrapped at the label's width but may grow past its height, so an overlong
        // paragraph shows up as a height greater than the label's.
        const QRect needed =
            QFontMetrics(label->font())
                .boundingRect(label->rect(), Qt::TextWordWrap | int(label->alignment()), text);
        // Wrapping breaks between words only, so a single word wider than the label would still
        // exceed the width.
        QVERIFY2(needed.width() <= label->width(), qPrintable(QString::number(needed.width())));
        if (name.startsWith(QLatin1String("Label1("))) {
            QVERIFY2(needed.height() <= label->height(),
                     qPrintable(QString::number(needed.height())));
            // The label's box itself may reach past the window's bottom edge; what counts is where
            // the text ends.
            QVERIFY(label->y() + needed.height() < page->height());
            QCOMPARE(label->font().pixelSize(), 13);
            QVERIFY(label->wordWrap());
            QVERIFY(label->autoFillBackground());
            QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 255, 224));
        } else {
            // The heading's line is taller than its label, but its letters fit.
            const QFontMetrics metrics(label->font());
            // tightBoundingRect() measures from the baseline, so its top is negative; adding the
            // ascent moves it into the label's coordinates. With an ascent of 25 and a top of -20,
            // the ink would start 5 pixels below the top of the contents.
            const QRect ink = metrics.tightBoundingRect(text).translated(
                0, label->contentsRect().top() + metrics.ascent());
            QVERIFY2(ink.top() >= 0 && ink.bottom() < label->height(),
                     qPrintable(QStringLiteral("%1..%2").arg(ink.top()).arg(ink.bottom())));
            QCOMPARE(label->font().pixelSize(), 27);
            QVERIFY(label->font().bold() && label->font().italic());
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(64, 0, 64));
        }
    }

    // A double-click on a paragraph says how to close the page and leaves it open.
    void paragraphDoubleClick_data()
    {
        QTest::addColumn<QPoint>("twips");
        // At 15 twips to the pixel this is the point 200, 53 of the page.
        QTest::newRow("paragraph 1") << QPoint(3000, 800);
        QTest::newRow("paragraph 2") << QPoint(3000, 2000);
        QTest::newRow("paragraph 3") << QPoint(3000, 3500);
        QTest::newRow("paragraph 4") << QPoint(3000, 5000);
    }
    void paragraphDoubleClick()
    {
        QFETCH(QPoint, twips);
        QPointer<QWidget> page = m_fixture.open(QStringLiteral("Runmalfrm"));
        QVERIFY(page);
        WindowFixture::clickAt(page, twips, true);
        // Exactly one message: the presses and releases that make up the double-click must not
        // bring up a second.
        QCOMPARE(m_fixture.fakes().messages.shown.size(), 1);
        QCOMPARE(m_fixture.fakes().messages.shown[0].text,
                 QStringLiteral("Click The Rune Icon To Close This Page."));
        QCOMPARE(m_fixture.fakes().messages.shown[0].title, QStringLiteral("Information"));
        QCOMPARE(m_fixture.fakes().messages.shown[0].icon, MessageBoxes::Icon::Information);
        QVERIFY(!m_fixture.fakes().messages.shown[0].question);
        // Runs the pending events, deferred deletions among them, so that a page about to close
        // would be gone before the next check.
        QTest::qWait(0);
        QVERIFY(page && page->isVisible());
    }

    // A click on the rune icon, a double-click on the bare background, Enter or Space
    // right after opening, or the title bar's close button: the page goes, and the
    // next opening makes a new one.
    void closes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QPoint>("twips");
        // At 15 twips to the pixel this is 543, 433, inside the icon's 30 x 32 pixels at 529, 418.
        QTest::newRow("click on the rune icon") << "click" << QPoint(8150, 6500);
        QTest::newRow("double-click in the left margin") << "double-click" << QPoint(500, 3000);
        QTest::newRow("double-click between heading and paragraph")
            << "double-click" << QPoint(7700, 500);
        // The key and close rows leave the point empty, as only the two click branches read it.
        QTest::newRow("Enter") << "Enter" << QPoint();
        QTest::newRow("Space") << "Space" << QPoint();
        QTest::newRow("close button, Alt+F4 or the task bar") << "close" << QPoint();
    }
    void closes()
    {
        QFETCH(QString, how);
        QFETCH(QPoint, twips);
        QPointer<QWidget> page = m_fixture.open(QStringLiteral("Runmalfrm"));
        QVERIFY(page);
        // The keys go to the focus widget, which is null until the page is active.
        QTRY_VERIFY(page->isActiveWindow());
        // The last branch takes every other value, and sends Space for all but "Enter"; a new way
        // of closing needs a branch of its own.
        if (how == QLatin1String("click"))
            WindowFixture::clickAt(page, twips);
        else if (how == QLatin1String("double-click"))
            WindowFixture::clickAt(page, twips, true);
        else if (how == QLatin1String("close"))
            WindowFixture::closeByWindowManager(page);
        else
            QTest::keyClick(QApplication::focusWidget(),
                            how == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Space);
        // Null means destroyed, not merely hidden, so the page opened below can't be the old one
        // shown again.
        QTRY_VERIFY(page.isNull());
        QVERIFY(m_fixture.fakes().messages.shown.isEmpty());
        QVERIFY(m_fixture.open(QStringLiteral("Runmalfrm")));
    }

    // Single clicks on the texts, and double-clicks on the heading or the copyright
    // line, do nothing at all.
    void ignoredClicks_data()
    {
        QTest::addColumn<QPoint>("twips");
        QTest::addColumn<bool>("twice");
        QTest::newRow("click on a paragraph") << QPoint(3000, 800) << false;
        QTest::newRow("click on the heading") << QPoint(4200, 200) << false;
        QTest::newRow("click on the copyright line") << QPoint(1000, 6750) << false;
        QTest::newRow("double-click on the heading") << QPoint(4200, 200) << true;
        QTest::newRow("double-click on the copyright line") << QPoint(1000, 6750) << true;
    }
    void ignoredClicks()
    {
        QFETCH(QPoint, twips);
        QFETCH(bool, twice);
        QPointer<QWidget> page = m_fixture.open(QStringLiteral("Runmalfrm"));
        QVERIFY(page);
        // Makes sure a control lies under the point. On the bare background a double-click closes
        // the page, and a single click would prove nothing about the texts.
        QVERIFY(page->childAt(twipsPoint(twips)));
        WindowFixture::clickAt(page, twips, twice);
        QTest::qWait(0);
        QVERIFY(page && page->isVisible());
        QVERIFY(m_fixture.fakes().messages.shown.isEmpty());
    }

    // The rune icon's look: the program's icon on the page's colour, with its tooltip.
    void runeIcon()
    {
        QWidget *page = m_fixture.open(QStringLiteral("Runmalfrm"));
        QVERIFY(page);
        QWidget *icon = WindowFixture::control(page, QStringLiteral("Picture1"));
        QCOMPARE(icon->geometry(), QRect(529, 418, 30, 32));
        QCOMPARE(icon->toolTip(), QStringLiteral("click to close this window"));
        // Grabbed from the page, not from the icon alone, so that the page's colour shows through
        // where the icon is transparent. Pixels count from the icon's corner: 8, 16 is 537, 434 on
        // the page.
        const QImage shown = page->grab(icon->geometry()).toImage();
        QCOMPARE(QColor(shown.pixel(0, 0)), QColor(255, 255, 224));
        QCOMPARE(QColor(shown.pixel(8, 16)), QColor(255, 255, 0));
    }
};

// The .moc include must follow the class: a Q_OBJECT class declared in a .cpp file gets its
// meta-object code that way, and without it the program would not link.
SKELVANE_TEST_MAIN(TestRunmalfrm)
#include "tst_runmalfrm.moc"
