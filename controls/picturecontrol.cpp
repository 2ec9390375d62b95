/*
 * Shows a QImage at its own size, drawn in bands, or stretched over the control, and signals
 * left-button presses and double-clicks. The control holds only a pointer, so a picture given to
 * setPicture() must live as long as it is shown; setOwnPicture() points at an image kept in the
 * control itself.
 */
#include "controls/picturecontrol.h"

#include "footprint/footprint.h"
#include "runes/resourcepicture.h"

#include <QMouseEvent>
#include <QPainter>

void drawPicture(QPainter &painter, const QPoint &at, const QImage &picture)
{
    Footprint::inBands(painter, picture.rect(), [&](const QRect &band) {
        painter.drawImage(at + band.topLeft(), picture, band);
    });
}

PictureControl::PictureControl(const QString &name, const QRect &place, QWidget *parent, Size size)
    : QWidget(parent), m_size(size)
{
    setObjectName(name);
    setGeometry(place);
    setAttribute(Qt::WA_NoSystemBackground);
}

void PictureControl::setPicture(const QImage *picture)
{
    // Compares addresses, not pixels: a picture altered in place is not repainted by setting it
    // again.
    if (m_picture == picture)
        return;
    m_picture = picture;
    update();
}

void PictureControl::setOwnPicture(const QString &resource)
{
    m_own = resourcePicture(resource);
    // The address of m_own stays the same, so without this a second call would look unchanged to
    // setPicture() and not repaint.
    m_picture = nullptr;
    setPicture(&m_own);
}

void PictureControl::paintEvent(QPaintEvent *)
{
    if (!m_picture || m_picture->isNull())
        return;
    QPainter painter(this);
    // Pixel pictures stay crisp when scaled: no smoothing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (m_size == Size::Stretch)
        painter.drawImage(rect(), *m_picture);
    else
        drawPicture(painter, QPoint(0, 0), *m_picture);
}

void PictureControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    QWidget::mousePressEvent(event);
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}
