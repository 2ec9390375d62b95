/*
 * Sets up a label's look through its palette and margins, draws its border and turns left presses
 * into signals.
 */
#include "controls/caption.h"

#include <QMouseEvent>
#include <QPainter>

Caption::Caption(const QString &name, const QRect &place, const QFont &font, const Look &look,
                 QWidget *parent)
    : QLabel(parent), m_border(look.border)
{
    setObjectName(name);
    setGeometry(place);
    setFont(font);
    setAlignment(look.alignment);
    setWordWrap(look.wrap);
    setTextFormat(Qt::PlainText);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, look.text);
    // Without a valid ground the background fill stays off, so the parent shows through.
    if (look.ground.isValid()) {
        colours.setColor(QPalette::Window, look.ground);
        setAutoFillBackground(true);
    }
    setPalette(colours);
    // Room for the border, so the text never runs over it.
    if (m_border)
        setContentsMargins(1, 1, 1, 1);
}

void Caption::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    QLabel::mousePressEvent(event);
}

void Caption::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
    // Qt's default handler calls mousePressEvent, so a left double-click emits clicked again after
    // doubleClicked.
    QLabel::mouseDoubleClickEvent(event);
}

void Caption::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!m_border)
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    // A one-pixel pen draws one pixel beyond the rectangle's size: a 100-pixel width needs 99 here
    // to keep the right edge visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
