#include "controls/displayfield.h"

#include <QMouseEvent>

DisplayField::DisplayField(const QString &name, const QRect &place, const QFont &font,
                           const QColor &text, const QColor &ground, QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    setGeometry(place);
    setFont(font);
    setReadOnly(true);
    setFrame(false);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette colours = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, ground);
        colours.setColor(group, QPalette::Text, text);
    }
    setPalette(colours);
}

bool DisplayField::event(QEvent *event)
{
    // Taken here, a right-click's menu request goes no further up to the window either.
    if (event->type() == QEvent::ContextMenu) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void DisplayField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    event->accept();
}

void DisplayField::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void DisplayField::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

// A double-click's second press comes as this event alone; it is a click all the same.
void DisplayField::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    event->accept();
}
