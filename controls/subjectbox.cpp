/*
 * A centred line edit in fixed colours that gives up chosen keys before QLineEdit can claim them.
 */
#include "controls/subjectbox.h"

#include <QKeyEvent>

SubjectBox::SubjectBox(const QString &name, const QRect &place, const QFont &font,
                       const QColor &text, const QColor &ground, QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    setGeometry(place);
    setFont(font);
    setAlignment(Qt::AlignCenter);
    QPalette colours = palette();
    // Set for all three groups, so the colours stay the same when the window loses focus or the
    // box is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, ground);
        colours.setColor(group, QPalette::Text, text);
    }
    setPalette(colours);
}

bool SubjectBox::event(QEvent *event)
{
    // Not accepting the override hands the key to the shortcut map.
    if (event->type() == QEvent::ShortcutOverride &&
        m_windowKeys.contains(QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination()))) {
        // Ignored yet reported as handled: returning true keeps QLineEdit from seeing the event
        // and accepting it.
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}
