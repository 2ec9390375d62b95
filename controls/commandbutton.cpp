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
    if (event->type() == QEvent::Shortcut) {
        // An access key is a window shortcut, which Qt also lets through from the tool
        // windows this window owns: it presses the button only while its window is active.
        if (!isActiveWindow())
            return true;
        if (!static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
            animateClick();
            return true;
        }
    }
    return QPushButton::event(event);
}
