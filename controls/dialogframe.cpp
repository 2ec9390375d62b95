#include "controls/dialogframe.h"

#include "controls/palette.h"

#include <QEvent>
#include <QPainter>

DialogFrame::DialogFrame(const QString &name, QWidget *window) : QWidget(window)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    // It follows the window's size, whenever that is set.
    window->installEventFilter(this);
}

bool DialogFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void DialogFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outer = rect();
    // A raised edge: the outer ring light grey above and left, black below and right; the
    // inner ring white above and left, mid grey below and right.
    const struct
    {
        QColor light, dark;
    } rings[Width] = {{Palette::Silver, Palette::Black}, {Palette::White, Palette::Grey}};
    for (int i = 0; i < Width; ++i) {
        const QRect ring = outer.adjusted(i, i, -i, -i);
        painter.fillRect(ring.left(), ring.top(), ring.width() - 1, 1, rings[i].light);
        painter.fillRect(ring.left(), ring.top(), 1, ring.height() - 1, rings[i].light);
        painter.fillRect(ring.left(), ring.bottom(), ring.width(), 1, rings[i].dark);
        painter.fillRect(ring.right(), ring.top(), 1, ring.height(), rings[i].dark);
    }
}
