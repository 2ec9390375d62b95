#pragma once

#include <QImage>
#include <QWidget>

class QPainter;

// Draws a picture at its own size, its top-left corner at `at`, in bands of rows (see
// footprint/footprint.h): its palette's pixels are converted by the painting thread.
void drawPicture(QPainter &painter, const QPoint &at, const QImage &picture);

// An image control: shows one picture, by reference, at its own size or scaled to
// fill the control, and tells its clicks and double-clicks. Swapping the picture
// swaps the reference, so the control shows the very object it was given.
class PictureControl : public QWidget
{
    Q_OBJECT
public:
    enum class Size { Own, Stretch };

    PictureControl(const QString &name, const QRect &place, QWidget *parent, Size size = Size::Own);

    const QImage *picture() const { return m_picture; }
    void setPicture(const QImage *picture);
    // Shows a picture of the resources, decoded now and released with the control.
    void setOwnPicture(const QString &resource);

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    const QImage *m_picture = nullptr;
    QImage m_own;
    Size m_size;
};
