#include "controls/accessiblenames.h"

#include "controls/announcer.h"
#include "controls/controltable.h"
#include "controls/lineeditaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

// Set on a control while something drawn over it hides it (setCovered).
constexpr char CoveredProperty[] = "skelvaneCovered";

bool unexposed(const QObject *object)
{
    return object->property(Control::UnexposedProperty).toBool();
}

bool covered(const QObject *object)
{
    return object->property(CoveredProperty).toBool();
}

Control::Gesture gesture(const QObject *object)
{
    return Control::Gesture(object->property(Control::ActionProperty).toInt());
}

// "C&LEAR" as it is seen, CLEAR; "&&" is an ampersand.
QString withoutAccessMarks(const QString &text)
{
    QString seen;
    seen.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        seen += text.at(i);
    }
    return seen;
}

// A plain widget: a window, or the main window's mat. Its children are those Qt reports,
// less the ones a screen reader is not to know of: decorations, controls never shown and
// covered controls. They are left out when asked, so a control covered or uncovered later
// leaves or joins the list at once.
class Pane : public QAccessibleWidget
{
public:
    explicit Pane(QWidget *widget) : QAccessibleWidget(widget) {}

    int childCount() const override { return int(reportedChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> children = reportedChildren();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(reportedChildren().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> reportedChildren() const
    {
        QList<QAccessibleInterface *> children;
        for (int i = 0, count = QAccessibleWidget::childCount(); i < count; ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            if (child && child->object() && !unexposed(child->object()) &&
                !covered(child->object()))
                children << child;
        }
        return children;
    }
};

// One of the program's own controls. A decoration or a control never shown is no valid
// object, so Qt's bridge to assistive technology sends no event of it (it is no child of
// its window either); a covered control is not showing; a control whose row gives an
// action offers it as Press.
class ProgramControl : public QAccessibleWidget
{
public:
    ProgramControl(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    bool isValid() const override { return QAccessibleWidget::isValid() && !unexposed(object()); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (covered(object()))
            state.invisible = true;
        // A caption is only read, as Qt tells of a label.
        if (qobject_cast<const QLabel *>(widget()))
            state.readOnly = true;
        return state;
    }

    QString text(QAccessible::Text which) const override
    {
        // A caption without a name of its own is read by its text, as Qt reads a label; a
        // caption whose ampersands mark underlined letters is read as it is seen, without them.
        const auto *label = qobject_cast<const QLabel *>(widget());
        if (which == QAccessible::Name && label && widget()->accessibleName().isEmpty())
            return widget()->inherits("MnemonicCaption") ? withoutAccessMarks(label->text())
                                                         : label->text();
        return QAccessibleWidget::text(which);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (acts())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name != pressAction() || !acts()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // Queued, as a click comes from the event loop: the handler may open or close a
        // window, and Qt's own buttons are pressed the same way.
        const char *signal =
            gesture(object()) == Control::Gesture::Click ? "clicked" : "doubleClicked";
        QMetaObject::invokeMethod(widget(), signal, Qt::QueuedConnection);
    }

    QString localizedActionDescription(const QString &name) const override
    {
        if (name == pressAction() && acts())
            return widget()->property(Control::ActionDescriptionProperty).toString();
        return QAccessibleWidget::localizedActionDescription(name);
    }

private:
    // Whether the control offers its action now: not while it cannot be seen or used.
    bool acts() const
    {
        return gesture(object()) != Control::Gesture::None && widget()->isEnabled() &&
               !covered(object());
    }
};

QAccessibleInterface *programControl(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (auto *announcer = qobject_cast<Announcer *>(widget))
        return Announcer::accessible(announcer);
    // Every text box of the program, its own and those of Qt's dialogs, answers every query
    // of its text (Qt's own interface can loop for ever).
    if (auto *lineEdit = qobject_cast<QLineEdit *>(widget))
        return new LineEditAccessible(lineEdit);
    QAccessible::Role role = QAccessible::NoRole;
    // A control made from a window's table carries the role its row gives.
    if (const QVariant given = widget->property(Control::RoleProperty); given.isValid())
        role = QAccessible::Role(given.toInt());
    else if (className == QLatin1String("PictureControl") || className == QLatin1String("Shape"))
        role = QAccessible::Graphic;
    else if (className == QLatin1String("Line"))
        role = QAccessible::Separator;
    // A caption that acts (a link line), that marks its access letters, or that is kept
    // from assistive technology, is a label still.
    else if (qobject_cast<QLabel *>(widget) &&
             (gesture(widget) != Control::Gesture::None || unexposed(widget) ||
              className == QLatin1String("MnemonicCaption")))
        role = QAccessible::StaticText;
    else if (unexposed(widget))
        role = QAccessible::Client;
    if (role != QAccessible::NoRole)
        return new ProgramControl(widget, role);
    // Every other plain widget (a window, the mat) leaves out the children kept from
    // assistive technology; Qt would make it a plain QAccessibleWidget.
    if (className == QLatin1String("QWidget"))
        return new Pane(widget);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(programControl);
}

void setCovered(QWidget *control, bool isCovered)
{
    if (covered(control) == isCovered)
        return;
    control->setProperty(CoveredProperty, isCovered);
    // The control stops or starts showing, and leaves or joins its window's children.
    QAccessibleEvent showing(control,
                             isCovered ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    QAccessibleEvent children(control, isCovered ? QAccessible::ObjectDestroyed
                                                 : QAccessible::ObjectCreated);
    if (isCovered) {
        QAccessible::updateAccessibility(&showing);
        QAccessible::updateAccessibility(&children);
    } else {
        QAccessible::updateAccessibility(&children);
        QAccessible::updateAccessibility(&showing);
    }
}
