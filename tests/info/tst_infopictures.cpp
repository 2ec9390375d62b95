// The chart and help pictures are the bitmaps the windows are laid out for. (That their
// painters still make them byte for byte is tested in tests/tools/tst_painters.)

#include "support/testapp.h"

#include <QtEndian>

class TestInfoPictures : public QObject
{
    Q_OBJECT

    static QByteArray committed(const QString &name)
    {
        QFile file(QDir(QStringLiteral(SOURCE_ASSETS)).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    // Size, colour depth and file length of each bitmap.
    void bitmapFormat_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bitsPerPixel");
        QTest::addColumn<int>("bytes");
        QTest::newRow("chart, 16 colours") << "futharkchart.bmp" << QSize(365, 242) << 4 << 44646;
        QTest::newRow("help picture, 256 colours")
            << "helppicture.bmp" << QSize(200, 204) << 8 << 41878;
    }
    void bitmapFormat()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(int, bitsPerPixel);
        QFETCH(int, bytes);
        const QByteArray data = committed(file);
        QCOMPARE(data.size(), bytes);
        QVERIFY(data.startsWith("BM"));
        QCOMPARE(qFromLittleEndian<quint16>(data.constData() + 28), quint16(bitsPerPixel));
        const QImage image = QImage::fromData(data, "BMP");
        QCOMPARE(image.size(), size);
        // The program reads it from its resources as it is.
        QCOMPARE(QImage(QStringLiteral(":/assets/") + file).size(), size);
    }

    // The chart: a dark red rug from column 4 to 307 and row 4 to 176 with a light
    // border, on a pale ground.
    void chartRug()
    {
        const QImage chart(QStringLiteral(":/assets/futharkchart.bmp"));
        const QColor rug(191, 0, 0);
        int rugPixels = 0;
        for (int y = 4; y <= 176; ++y)
            for (int x = 4; x <= 307; ++x)
                rugPixels += QColor(chart.pixel(x, y)) == rug;
        QVERIFY(rugPixels > 304 * 173 / 3);
        for (int x = 0; x < chart.width(); ++x) {
            QVERIFY(QColor(chart.pixel(x, 2)) != rug);
            QVERIFY(QColor(chart.pixel(x, 179)) != rug);
        }
        for (int y = 0; y < chart.height(); ++y) {
            QVERIFY(QColor(chart.pixel(2, y)) != rug);
            QVERIFY(QColor(chart.pixel(310, y)) != rug);
        }
        const QColor border(chart.pixel(150, 6));
        QVERIFY(border.lightness() > 200);
        QVERIFY(QColor(chart.pixel(340, 230)).lightness() > 200);
    }
};

SKELVANE_TEST_MAIN(TestInfoPictures)
#include "tst_infopictures.moc"
