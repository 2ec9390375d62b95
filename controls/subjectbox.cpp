#include "controls/subjectbox.h"

#include <QKeyEvent>

namespace {

bool isExitKey(const QKeyEvent *key)
{
    return key->key() == Qt::Key_X && key->modifiers() == Qt::ControlModifier;
}

} // namespace

SubjectBox::SubjectBox(const QString &name, const QRect &place, const QFont &font,
                       const QColor &text, const QColor &ground, QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    setGeometry(place);
    setFont(font);
    setAlignment(Qt::AlignCenter);
    QPalette colours = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, ground);
        colours.setColor(group, QPalette::Text, text);
    }
    setPalette(colours);
}

bool SubjectBox::event(QEvent *event)
{
    // Not accepting the override hands the key to the shortcut map.
    if (event->type() == QEvent::ShortcutOverride && isExitKey(static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void SubjectBox::keyPressEvent(QKeyEvent *event)
{
    if (isExitKey(event)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
