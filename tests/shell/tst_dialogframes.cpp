// The splash, About and the Futhark chart have no title bar, and so no frame from the window
// manager: each draws its own raised edge over its outermost pixels. The edge must be there
// on every side, in front of every control, in colours that stand out from the window's
// ground; and it must cover no more than its own width, so that the window keeps its size
// and every control its place and look.

#include "controls/dialogframe.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QSet>

class TestDialogFrames : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;

    static QSet<QRgb> colours(const QImage &image, const QList<QPoint> &points)
    {
        QSet<QRgb> found;
        for (const QPoint &point : points)
            found.insert(image.pixel(point));
        return found;
    }

    static double lightness(QRgb colour) { return QColor(colour).lightnessF(); }

private Q_SLOTS:
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size"); // in pixels at 96 dpi, as the window is laid out
        QTest::newRow("splash") << QStringLiteral("StarForm6") << QSize(452, 450);
        QTest::newRow("About") << QStringLiteral("Abtrnfrm") << QSize(308, 227);
        QTest::newRow("chart") << QStringLiteral("Futhrkfrm") << QSize(361, 236);
    }

    void edgeIsRaisedAndCoversOnlyItsWidth_data() { windows_data(); }
    void edgeIsRaisedAndCoversOnlyItsWidth()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QWidget *shown = m_fixture.open(window);
        QVERIFY(shown);
        QCOMPARE(shown->size(), size);
        auto *frame = WindowFixture::control<DialogFrame>(shown, QStringLiteral("DialogFrame"));
        QVERIFY(frame->isVisible());

        const QImage framed = shown->grab().toImage();
        frame->hide();
        const QImage bare = shown->grab().toImage();
        frame->show();
        QCOMPARE(framed.size(), size);

        // The outermost ring: light above and left, dark below and right, and neither the
        // window's ground, whatever control lies under it.
        const int w = size.width(), h = size.height();
        QList<QPoint> lit, shaded;
        for (int x = 0; x < w - 1; ++x)
            lit << QPoint(x, 0);
        for (int y = 1; y < h - 1; ++y)
            lit << QPoint(0, y);
        for (int x = 0; x < w; ++x)
            shaded << QPoint(x, h - 1);
        for (int y = 0; y < h - 1; ++y)
            shaded << QPoint(w - 1, y);
        const QSet<QRgb> light = colours(framed, lit), dark = colours(framed, shaded);
        QCOMPARE(light.size(), 1);
        QCOMPARE(dark.size(), 1);
        const QRgb ground = shown->palette().color(QPalette::Window).rgb();
        QVERIFY(*light.begin() != ground);
        QVERIFY(*dark.begin() != ground);
        QVERIFY2(lightness(*light.begin()) > lightness(*dark.begin()), "the edge looks sunken");

        // Inside its width, every pixel is the window's own.
        int covered = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int depth = std::min({x, y, w - 1 - x, h - 1 - y});
                if (depth >= DialogFrame::Width) {
                    if (framed.pixel(x, y) != bare.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("the edge covers %1,%2").arg(x).arg(y)));
                } else if (framed.pixel(x, y) != bare.pixel(x, y)) {
                    ++covered;
                }
            }
        }
        QVERIFY(DialogFrame::Width <= 4);
        QVERIFY2(covered > 0, "the edge draws nothing the window did not");
    }

    // The edge takes no click: About closes on a click on its very edge, as anywhere else.
    void clickOnTheEdgeReachesTheWindow()
    {
        QWidget *about = m_fixture.open(QStringLiteral("Abtrnfrm"));
        QVERIFY(about);
        QPointer<QWidget> watched(about);
        WindowFixture::clickAt(about, QPoint(0, 0));
        QTRY_VERIFY(watched.isNull() || !watched->isVisible());
    }
};

SKELVANE_TEST_MAIN(TestDialogFrames)
#include "tst_dialogframes.moc"
