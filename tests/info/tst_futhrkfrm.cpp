// The Futhark chart: one window at its fixed place, a hot spot with the letter's
// name over each stone, and every way of closing it bringing the mat to the front.

#include "controls/twips.h"
#include "info/futhrkfrm.h"
#include "runes/facetable.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QLabel>
#include <QScreen>
#include <QToolTip>

class TestFuthrkfrm : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;

    static QString chartName(int row, int column)
    {
        for (const ChartEntry &entry : chartEntries()) {
            if (entry.row == row && entry.column == column)
                return QString::fromLatin1(entry.name);
        }
        return {};
    }

private Q_SLOTS:
    void init() { m_fixture.start(); }
    void cleanup()
    {
        QToolTip::hideText();
        m_fixture.stop();
    }

    // F4 while the chart is open leaves the same one chart open.
    void opensOnce()
    {
        QPointer<QWidget> first = m_fixture.open(QStringLiteral("Futhrkfrm"));
        QVERIFY(first);
        QCOMPARE(m_fixture.openByKey(QStringLiteral("Futhrkfrm"), Qt::Key_F4), first.data());
        QCOMPARE(WindowFixture::windows(QStringLiteral("Futhrkfrm")).size(), 1);
    }

    // No title bar (its title is for window lists) or task bar button; a fixed 361 x 236
    // client area on a pale ground at 171, 117 pixels from the screen's corner; the focus on
    // the hidden button.
    void frameAndPlace()
    {
        QWidget *chart = m_fixture.open(QStringLiteral("Futhrkfrm"));
        QVERIFY(chart);
        QVERIFY(chart->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(chart->windowTitle(), QStringLiteral("Futhark chart"));
        QCOMPARE(chart->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(chart->size(), QSize(361, 236));
        QCOMPARE(chart->minimumSize(), chart->maximumSize());
        QCOMPARE(chart->geometry().topLeft(),
                 chart->screen()->geometry().topLeft() + QPoint(171, 117));
        QCOMPARE(chart->palette().color(QPalette::Window), QColor(255, 255, 224));
        QTRY_VERIFY(chart->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(),
                 WindowFixture::control(chart, QStringLiteral("Command1")));
        QVERIFY(!chart->rect().intersects(
            WindowFixture::control(chart, QStringLiteral("Command1"))->geometry()));
    }

    // Each hot spot lies over the stone of its chart place, shows the help-select
    // pointer, and resting the pointer on it shows the letter's chart name.
    void hotSpots_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        const std::array<std::tuple<int, int, int>, 24> places{{
            {0, 1, 1},  {21, 1, 2}, {22, 1, 3}, {23, 1, 4}, {1, 1, 5},  {2, 1, 6},
            {3, 1, 7},  {4, 1, 8},  {5, 2, 1},  {6, 2, 2},  {7, 2, 3},  {8, 2, 4},
            {9, 2, 5},  {10, 2, 6}, {11, 2, 7}, {12, 2, 8}, {13, 3, 1}, {14, 3, 2},
            {15, 3, 3}, {16, 3, 4}, {17, 3, 5}, {18, 3, 6}, {19, 3, 7}, {20, 3, 8},
        }};
        for (const auto &[index, row, column] : places) {
            const QString name = QStringLiteral("Image2(%1)").arg(index);
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name, chartName(row, column))))
                << name << row << column;
        }
    }
    void hotSpots()
    {
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(int, column);
        QWidget *chart = m_fixture.open(QStringLiteral("Futhrkfrm"));
        QVERIFY(chart);
        QWidget *spot = WindowFixture::control(chart, name);
        QCOMPARE(spot->size(), QSize(31, 47));
        QCOMPARE(spot->cursor().shape(), Qt::WhatsThisCursor);

        // What lies under the middle of the hot spot on the screen is the hot spot, and
        // beneath it the chart picture shows a yellow stone.
        const QPoint middle = spot->geometry().center();
        QCOMPARE(chart->childAt(middle), spot);
        const QColor beside(chart->grab().toImage().pixel(middle.x() - 9, middle.y()));
        QVERIFY2(beside.red() >= 192 && beside.green() >= 192 && beside.blue() == 0,
                 qPrintable(beside.name()));

        // The stones lie in three rows of eight, about 36 pixels apart in a row and 52
        // between rows.
        QVERIFY(qAbs(spot->x() - (10 + 36 * (column - 1))) <= 8);
        QVERIFY(qAbs(spot->y() - (10 + 52 * (row - 1))) <= 6);

        QHelpEvent hover(QEvent::ToolTip, QPoint(15, 20), spot->mapToGlobal(QPoint(15, 20)));
        QApplication::sendEvent(spot, &hover);
        QTRY_COMPARE(QToolTip::text(), chartName(row, column));
    }

    // The 24 hot spots carry the 24 chart names, each once; the blank rune and the
    // inverted faces have none.
    void everyLetterOnce()
    {
        QWidget *chart = m_fixture.open(QStringLiteral("Futhrkfrm"));
        QVERIFY(chart);
        QStringList shown;
        for (QWidget *child : chart->findChildren<QWidget *>()) {
            if (child->objectName().startsWith(QLatin1String("Image2(")))
                shown << child->toolTip();
        }
        QStringList names;
        for (const ChartEntry &entry : chartEntries())
            names << QString::fromLatin1(entry.name);
        shown.sort();
        names.sort();
        QCOMPARE(shown, names);
    }

    // A click on the picture, on a hot spot or on the hatched strip over the picture,
    // Space, Enter, or the window manager's close: the chart goes and the mat comes to the
    // front, unchanged, even from behind another program's window.
    void closes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QPoint>("twips");
        QTest::newRow("click on the picture") << "click" << QPoint(4000, 3200);
        QTest::newRow("click on a hot spot") << "click" << QPoint(300, 1950);
        QTest::newRow("click on the rug between stones") << "click" << QPoint(2550, 780);
        QTest::newRow("click on the hatched strip") << "click" << QPoint(5160, 1200);
        QTest::newRow("Space") << "Space" << QPoint();
        QTest::newRow("Enter") << "Enter" << QPoint();
        QTest::newRow("closed by the window manager") << "window manager" << QPoint();
    }
    void closes()
    {
        QFETCH(QString, how);
        QFETCH(QPoint, twips);
        const DisplayState before = m_fixture.mat().state();
        QPointer<QWidget> chart = m_fixture.open(QStringLiteral("Futhrkfrm"));
        QVERIFY(chart);
        QTRY_VERIFY(chart->isActiveWindow());
        QWidget otherProgram;
        if (how == QLatin1String("click")) {
            WindowFixture::clickAt(chart, twips);
        } else if (how == QLatin1String("window manager")) {
            // The window manager closes a window that need not be active.
            otherProgram.show();
            otherProgram.activateWindow();
            QTRY_VERIFY(otherProgram.isActiveWindow());
            WindowFixture::closeByWindowManager(chart);
        } else {
            QTest::keyClick(QApplication::focusWidget(),
                            how == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return);
        }
        QTRY_VERIFY(chart.isNull());
        QTRY_VERIFY(m_fixture.mat().isActiveWindow());
        QCOMPARE(m_fixture.mat().state(), before);
    }

    // Closing the mat ends the program and takes the open chart with it.
    void closesWithTheMat()
    {
        QPointer<QWidget> chart = m_fixture.open(QStringLiteral("Futhrkfrm"));
        QVERIFY(chart);
        m_fixture.mat().close();
        QTRY_VERIFY(chart.isNull());
    }

    // A click on the explanatory text does nothing.
    void labelIgnoresClicks()
    {
        QPointer<QWidget> chart = m_fixture.open(QStringLiteral("Futhrkfrm"));
        QVERIFY(chart);
        QCOMPARE(chart->childAt(twipsPoint({600, 3100}))->objectName(), QStringLiteral("Label1"));
        WindowFixture::clickAt(chart, {600, 3100});
        QTest::qWait(0);
        QVERIFY(chart && chart->isVisible());
    }

    // The explanation, and the hatched strip in front of the picture.
    void texts()
    {
        QWidget *chart = m_fixture.open(QStringLiteral("Futhrkfrm"));
        QVERIFY(chart);
        auto *label = WindowFixture::control<QLabel>(chart, QStringLiteral("Label1"));
        QCOMPARE(label->text(),
                 QStringLiteral("These rune stones bear the letters of the ancient Futhark "
                                "alphabet. Point at a rune to see its name."));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(64, 64, 64));
        QVERIFY(label->wordWrap());
        const QRect needed =
            QFontMetrics(label->font())
                .boundingRect(label->rect(), Qt::TextWordWrap | Qt::AlignLeft, label->text());
        QVERIFY(needed.height() <= label->height());
        const QImage shown = chart->grab().toImage();
        const QRect strip = WindowFixture::control(chart, QStringLiteral("Shape1"))->geometry();
        int grey = 0;
        for (int y = strip.top(); y <= strip.bottom(); ++y)
            grey += QColor(shown.pixel(strip.center().x(), y)) == QColor(128, 128, 128);
        QVERIFY(grey >= strip.height() / 10 && grey <= strip.height() / 2);
    }
};

SKELVANE_TEST_MAIN(TestFuthrkfrm)
#include "tst_futhrkfrm.moc"
