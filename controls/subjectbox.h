#pragma once

#include <QKeySequence>
#include <QLineEdit>
#include <QList>

// The subject box. It holds the focus nearly all the time, so its window's menu shortcuts
// (as buildMenus() gives them) must reach the menus even where the box would take the key
// for its own editing: Ctrl+X leaves the program instead of cutting text; cutting stays on
// the context menu.
class SubjectBox : public QLineEdit
{
    Q_OBJECT
public:
    SubjectBox(const QString &name, const QRect &place, const QFont &font, const QColor &text,
               const QColor &ground, QWidget *parent);

    // The keys the box leaves to its window's shortcuts.
    void letThrough(const QList<QKeySequence> &keys) { m_windowKeys = keys; }

protected:
    bool event(QEvent *event) override;

private:
    QList<QKeySequence> m_windowKeys;
};
