#include "controls/accessiblenames.h"

#include "controls/controltable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface *programControl(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // A control made from a window's table carries the role its row gives.
    const QVariant role = widget->property(Control::RoleProperty);
    if (role.isValid())
        return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    if (className == QLatin1String("PictureControl") || className == QLatin1String("Shape"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("Line"))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(programControl);
}
