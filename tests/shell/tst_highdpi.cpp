// At a device pixel ratio of 2 every window keeps its layout, twice as many pixels each way,
// and every picture is scaled pixel for pixel: each pixel of a picture becomes a 2 x 2 block
// of its own colour, at twice its place, with no blur. Grabbed from the real windows, with
// Qt's scale factor set to 2 before the application starts.

#include "controls/dialogframe.h"
#include "controls/picturecontrol.h"
#include "controls/shape.h"
#include "runes/resourcepicture.h"
#include "shell/starform6.h"
#include "support/castscript.h"
#include "support/testapp.h"
#include "support/windowfixture.h"

#include <QPainter>
#include <QSet>

namespace {

// The widgets of `window`, in the order they are painted: each before its children, and
// children in the order they were made.
void paintOrder(QWidget *widget, QList<QWidget *> &order)
{
    order << widget;
    for (QObject *child : widget->children()) {
        auto *childWidget = qobject_cast<QWidget *>(child);
        if (childWidget && !childWidget->isWindow() && childWidget->isVisible())
            paintOrder(childWidget, order);
    }
}

QRect inWindow(QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// What a widget paints over what lies behind it, in the window: an empty picture control
// (one that only takes clicks) and an unfilled rectangle leave the inside as it was, and a
// window's own edge covers only its outermost pixels.
QRegion covered(QWidget *widget)
{
    const QRect place = inWindow(widget);
    if (auto *picture = qobject_cast<PictureControl *>(widget))
        return picture->picture() ? QRegion(place) : QRegion();
    if (auto *shape = qobject_cast<Shape *>(widget))
        return shape->fill() != Shape::Fill::Transparent ? QRegion(place) : QRegion();
    if (qobject_cast<DialogFrame *>(widget)) {
        const int w = DialogFrame::Width;
        return QRegion(place) - QRegion(place.adjusted(w, w, -w, -w));
    }
    return QRegion(place);
}

} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT

    WindowFixture m_fixture;

    // Checks that `picture`, shown by `control` of `window` from the control's top-left
    // corner at its own size, appears in the window's grab as 2 x 2 blocks of its colours
    // wherever no control painted later lies over it. Pixels that are not opaque show what
    // lies behind them and are passed over.
    void verifyCrisp(QWidget *window, QWidget *control, const QImage &picture)
    {
        const QPixmap grabbed = window->grab();
        QCOMPARE(grabbed.devicePixelRatio(), 2.0);
        const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
        QList<QWidget *> order;
        paintOrder(window, order);
        QRegion visible(QRect(inWindow(control).topLeft(), source.size()) & inWindow(control) &
                        window->rect());
        for (qsizetype i = order.indexOf(control) + 1; i < order.size(); ++i)
            visible -= covered(order[i]);
        QVERIFY2(!visible.isEmpty(), "the picture is hidden");
        const QPoint origin = inWindow(control).topLeft();
        int checked = 0;
        for (const QRect &part : visible) {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x) {
                    const QRgb expected = source.pixel(x - origin.x(), y - origin.y());
                    if (qAlpha(expected) != 255)
                        continue; // the ground behind shows through
                    const QRgb block = shown.pixel(2 * x, 2 * y);
                    const bool even = shown.pixel(2 * x + 1, 2 * y) == block &&
                                      shown.pixel(2 * x, 2 * y + 1) == block &&
                                      shown.pixel(2 * x + 1, 2 * y + 1) == block;
                    if (!even || block != expected)
                        QFAIL(qPrintable(QStringLiteral("%1 at %2,%3: %4%5 where %6 was drawn")
                                             .arg(control->objectName())
                                             .arg(x)
                                             .arg(y)
                                             .arg(even ? QString() : QStringLiteral("blurred, "))
                                             .arg(block, 8, 16)
                                             .arg(expected, 8, 16)));
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 0);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture.start();
        QCOMPARE(m_fixture.mat().devicePixelRatio(), 2.0);
    }

    void cleanup() { m_fixture.stop(); }

    // Every window keeps its size in logical pixels and is grabbed at twice as many.
    void windowsKeepTheirSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Runcstfrm") << "Runcstfrm" << QSize(522, 432);
        QTest::newRow("StarForm6") << "StarForm6" << QSize(452, 450);
        QTest::newRow("Abtrnfrm") << "Abtrnfrm" << QSize(308, 227);
        QTest::newRow("Futhrkfrm") << "Futhrkfrm" << QSize(361, 236);
        QTest::newRow("Runmalfrm") << "Runmalfrm" << QSize(576, 458);
        QTest::newRow("Runhlpfrm") << "Runhlpfrm" << QSize(444, 423);
    }
    void windowsKeepTheirSize()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QWidget *shown = m_fixture.open(window);
        QVERIFY(shown);
        QWidget *client =
            window == QLatin1String("Runcstfrm") ? m_fixture.mat().centralWidget() : shown;
        QCOMPARE(client->size(), size);
        QCOMPARE(shown->grab().size(), shown->size() * 2);
    }

    // The pictures of every window are drawn pixel for pixel at twice their size.
    void picturesCrisp_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("afterCast");
        QTest::newRow("left stone at start-up") << "Runcstfrm"
                                                << "Image27" << false;
        QTest::newRow("centre stone at start-up") << "Runcstfrm"
                                                  << "Image28" << false;
        QTest::newRow("left stone after a cast") << "Runcstfrm"
                                                 << "Image27" << true;
        QTest::newRow("centre stone after a cast") << "Runcstfrm"
                                                   << "Image28" << true;
        QTest::newRow("right stone after a cast") << "Runcstfrm"
                                                  << "Image29" << true;
        QTest::newRow("subject icon") << "Runcstfrm"
                                      << "Image37" << false;
        QTest::newRow("splash picture") << "StarForm6"
                                        << "StarForm6" << false;
        QTest::newRow("About icon") << "Abtrnfrm"
                                    << "Image1" << false;
        QTest::newRow("Futhark chart") << "Futhrkfrm"
                                       << "Image1" << false;
        QTest::newRow("Runes and Runemal icon") << "Runmalfrm"
                                                << "Picture1" << false;
        QTest::newRow("help picture") << "Runhlpfrm"
                                      << "Image1" << false;
    }
    void picturesCrisp()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, afterCast);
        if (afterCast) {
            m_fixture.fakes().random.numbers = castLaying(0.5f, {"GEBO", "EHWAS INVERTED", "JAERA"});
            m_fixture.mat().Command1_Click();
        }
        m_fixture.mat().setIconBarShown(true);
        QWidget *shown = m_fixture.open(window);
        QVERIFY(shown);
        QWidget *picture = control == window ? shown : shown->findChild<QWidget *>(control);
        QVERIFY(picture);
        const QImage drawn = control == QLatin1String("StarForm6")
                                 ? resourcePicture(StarForm6::PictureResource)
                                 : *qobject_cast<PictureControl *>(picture)->picture();
        verifyCrisp(shown, picture, drawn);
    }

    // The icon that is scaled to fit its control is scaled pixel for pixel too: it shows
    // only its own colours and the bar's green behind it, none mixed from two.
    void scaledIconUnblurred()
    {
        m_fixture.mat().setIconBarShown(true);
        auto *icon = m_fixture.control<PictureControl>("Image26");
        QSet<QRgb> colours{qRgb(0, 128, 0)};
        const QImage picture = icon->picture()->convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) == 255)
                    colours.insert(picture.pixel(x, y));
            }
        }
        const QImage shown = m_fixture.mat().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect place = inWindow(icon);
        for (int y = 2 * place.top(); y < 2 * (place.bottom() + 1); ++y) {
            for (int x = 2 * place.left(); x < 2 * (place.right() + 1); ++x) {
                if (!colours.contains(shown.pixel(x, y) | 0xff000000))
                    QFAIL(qPrintable(QStringLiteral("a mixed colour %1 at %2,%3")
                                         .arg(shown.pixel(x, y), 8, 16)
                                         .arg(x)
                                         .arg(y)));
            }
        }
    }
};

// The scale factor must be set before the application starts.
int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    prepareTestApplication();
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
