// Tall fills that Qt's raster engine cannot do as a plain copy or colour (a palette picture,
// a hatch) are painted in bands of rows (footprint/footprint.h, 4): painting the windows
// starts no thread, and every pixel is the one Qt draws when it fills the area whole.

#include "controls/picturecontrol.h"
#include "footprint/footprint.h"
#include "runes/resourcepicture.h"
#include "support/processthreads.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QMap>
#include <QPainter>
#include <QThread>

#include <algorithm>

namespace {

// The names of the threads that are in `now` and not in `before`, as "name (id)".
QString appeared(const QMap<QString, QString> &before, const QMap<QString, QString> &now)
{
    QStringList started;
    for (auto thread = now.cbegin(); thread != now.cend(); ++thread) {
        if (!before.contains(thread.key()))
            started << QStringLiteral("\"%1\" (%2)").arg(thread.value(), thread.key());
    }
    return started.join(QStringLiteral(", "));
}

enum class Fill { Picture, Hatch };

// A picture with a palette: the chart.
const QImage &palettePicture()
{
    static const QImage picture = resourcePicture(QStringLiteral(":/assets/futharkchart.bmp"));
    return picture;
}

// The area filled on a white image of `size` at `ratio`, in bands or whole.
QImage filled(Fill fill, QSize size, const QRect &area, qreal ratio, bool banded)
{
    const QImage &picture = palettePicture();
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QImage part = picture.copy(QRect(QPoint(0, 0), area.size()));
    if (fill == Fill::Picture && banded)
        drawPicture(painter, area.topLeft(), part);
    else if (fill == Fill::Picture)
        painter.drawImage(area.topLeft(), part);
    else if (banded)
        Footprint::inBands(painter, area, [&](const QRect &band) {
            painter.fillRect(band, QBrush(Qt::darkBlue, Qt::HorPattern));
        });
    else
        painter.fillRect(area, QBrush(Qt::darkBlue, Qt::HorPattern));
    return image;
}

} // namespace

class TestPaintBands : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;

private Q_SLOTS:
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    // First in this program, before anything here has started Qt's pool of threads: the
    // splash, the About window (a hatch), the chart and Help (palette pictures) paint on the
    // painting thread alone.
    void paintingTheWindowsStartsNoThread()
    {
        const auto before = processThreads();
        for (const char *window : {"StarForm6", "Abtrnfrm", "Futhrkfrm", "Runhlpfrm"}) {
            QWidget *opened = m_fixture.open(QString::fromLatin1(window));
            QVERIFY2(opened, window);
            opened->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString started = appeared(before, processThreads());
        QVERIFY2(started.isEmpty(),
                 qPrintable(QStringLiteral("Qt's painting changed: painting the windows in bands "
                                           "started threads: %1")
                                .arg(started)));
    }

    // Why the bands: filled whole, a tall hatch is spread over Qt's pool of threads, which
    // Qt starts for it (on a machine of more than one core). Should this fail, Qt no longer
    // does so and the bands may have nothing left to do.
    void qtSpreadsATallFillOverThreads()
    {
        if (QThread::idealThreadCount() < 2)
            QSKIP("Qt spreads a fill over threads only where there is more than one core");
        const auto before = processThreads();
        if (std::find(before.cbegin(), before.cend(), QStringLiteral("Thread (pooled)")) !=
            before.cend())
            QSKIP("Qt's pool of threads was started before this test (see the test before)");
        filled(Fill::Hatch, QSize(380, 260), QRect(0, 0, 365, 242), 1.0, false);
        QVERIFY2(!appeared(before, processThreads()).isEmpty(),
                 "Qt's raster engine no longer starts threads of its own for a fill of 242 rows "
                 "with a pattern brush: painting in bands (footprint/footprint.h, 4) may have "
                 "nothing left to do");
    }

    // Picture and hatch, at the top and lower down (the hatch keeps its phase), just under,
    // at and over one band, and many bands; at ratios where the bands are used and where the
    // area is filled whole.
    void bandsKeepQtsPixels_data()
    {
        QTest::addColumn<int>("fill");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<qreal>("ratio");
        for (Fill fill : {Fill::Picture, Fill::Hatch}) {
            for (const QRect &area :
                 {QRect(0, 0, 365, 63), QRect(0, 0, 365, 64), QRect(0, 0, 365, 65),
                  QRect(3, 7, 200, 129), QRect(0, 0, 365, 242), QRect(5, 11, 300, 200)}) {
                for (qreal ratio : {1.0, 1.25, 2.0}) {
                    QTest::addRow("%s %dx%d at %d,%d, ratio %.2f",
                                  fill == Fill::Picture ? "picture" : "hatch", area.width(),
                                  area.height(), area.x(), area.y(), ratio)
                        << int(fill) << area << ratio;
                }
            }
        }
    }

    void bandsKeepQtsPixels()
    {
        QFETCH(int, fill);
        QFETCH(QRect, area);
        QFETCH(qreal, ratio);
        QCOMPARE(palettePicture().format(), QImage::Format_Indexed8);
        const QSize size(380, 260);
        QCOMPARE(filled(Fill(fill), size, area, ratio, true),
                 filled(Fill(fill), size, area, ratio, false));
    }
};

SKELVANE_TEST_MAIN(TestPaintBands)
#include "tst_paintbands.moc"
