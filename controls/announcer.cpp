#include "controls/announcer.h"

#include "controls/controltable.h"

#include <QAccessible>

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("Announcer"));
    setProperty(Control::RoleProperty, int(QAccessible::Notification));
    setAccessibleName(QStringLiteral("Results, none yet"));
    // Never drawn and never in the way: it exists for assistive technology alone.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString &message)
{
    if (message.trimmed().isEmpty())
        return;
    setAccessibleName(message);
    // A screen reader presents a notification as it starts showing: Qt hands this on as
    // the notification's "showing" state turning on.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
