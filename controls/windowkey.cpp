#include "controls/windowkey.h"

#include <QEvent>
#include <QWidget>

WindowKey::WindowKey(const QString &name, const QString &caption, const QKeySequence &key,
                     QWidget *window, QObject *parent)
    : QAction(caption, parent), m_window(window)
{
    setObjectName(name);
    setShortcut(key);
    setShortcutContext(Qt::WindowShortcut);
    window->addAction(this);
}

bool WindowKey::event(QEvent *event)
{
    // The key is taken, as a key of the owner's: the tool window does nothing with it.
    if (event->type() == QEvent::Shortcut && !m_window->isActiveWindow())
        return true;
    return QAction::event(event);
}
