#pragma once

#include <QLineEdit>

// The subject box. It holds the focus nearly all the time, so the menu's Ctrl+X
// (leave the program) must reach the menu instead of cutting text; cutting stays
// on the context menu.
class SubjectBox : public QLineEdit
{
    Q_OBJECT
public:
    SubjectBox(const QString &name, const QRect &place, const QFont &font, const QColor &text,
               const QColor &ground, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
