// A rectangle's border is filled band by band, or dot by dot, rather than drawn with a
// wide pen (footprint/footprint.h, 5); the pixels must be the very ones the pen draws, at
// every width, size and device pixel ratio, solid and dotted, corners and all.

#include "controls/shape.h"
#include "support/testapp.h"

#include <QPainter>

namespace {

// The border as a pen draws it: as wide as the shape says, inside the rectangle.
QImage drawnWithPen(QSize size, Shape::Border border, int width, qreal ratio)
{
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, width,
                        border == Shape::Border::Dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap,
                        Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal half = width / 2.0;
    painter.drawRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(half, half, -half, -half));
    return image;
}

QImage painted(QSize size, Shape::Border border, int width, qreal ratio)
{
    QWidget parent;
    Shape shape(QStringLiteral("Shape1"), QRect(QPoint(0, 0), size),
                {.fill = Shape::Fill::Transparent,
                 .fillColour = QColor(),
                 .border = border,
                 .borderColour = Qt::black,
                 .borderWidth = width},
                &parent);
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    shape.render(&image);
    return image;
}

} // namespace

class TestShapeBorders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void asThePenDrawsThem_data()
    {
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("width");
        for (Shape::Border border : {Shape::Border::Single, Shape::Border::Dotted}) {
            for (int width : {1, 2, 3, 4, 12}) {
                QTest::addRow("%s, %d px", border == Shape::Border::Single ? "solid" : "dotted",
                              width)
                    << int(border) << width;
            }
        }
    }
    void asThePenDrawsThem()
    {
        QFETCH(int, border);
        QFETCH(int, width);
        // From one with no inside to the mat's dotted edge, odd and even, so that the dot
        // pattern meets each corner in every phase.
        const QList<QSize> sizes{{2, 2},   {6, 6},   {8, 9},   {24, 30},  {7, 7},
                                 {7, 10},  {8, 13},  {11, 9},  {20, 16},  {23, 29},
                                 {25, 25}, {31, 30}, {64, 41}, {426, 188}};
        for (qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
            for (QSize size : sizes) {
                const auto kind = Shape::Border(border);
                if (painted(size, kind, width, ratio) != drawnWithPen(size, kind, width, ratio))
                    QFAIL(qPrintable(QStringLiteral("%1 x %2 at ratio %3: the filled border "
                                                    "differs from Qt's pen of %4 px; if Qt's "
                                                    "raster engine changed how it draws a pen, "
                                                    "footprint/footprint.h (5) must follow it")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(ratio)
                                         .arg(width)));
            }
        }
    }
};

SKELVANE_TEST_MAIN(TestShapeBorders)
#include "tst_shapeborders.moc"
