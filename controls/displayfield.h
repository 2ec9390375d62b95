#pragma once

#include <QLineEdit>

// A blackboard field: a borderless single-line text the user reads but cannot type
// into or focus. A click on it is told, so the window can send the focus back to
// the subject box.
class DisplayField : public QLineEdit
{
    Q_OBJECT
public:
    DisplayField(const QString &name, const QRect &place, const QFont &font, QWidget *parent);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
