#include "controls/commandbutton.h"

#include <QShortcutEvent>

CommandButton::CommandButton(const QString &name, const QString &caption, const QRect &place,
                             const QFont &font, QWidget *parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setGeometry(place);
    setFont(font);
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
    setCursor(Qt::ArrowCursor);
}

bool CommandButton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        animateClick();
        return true;
    }
    return QPushButton::event(event);
}
