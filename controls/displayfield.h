#pragma once

#include <QLineEdit>

// A blackboard field: a borderless single-line text the user reads but cannot type
// into, focus or select. A click on it is told, so the window can send the focus back
// to the subject box.
class DisplayField : public QLineEdit
{
    Q_OBJECT
public:
    DisplayField(const QString &name, const QRect &place, const QFont &font, const QColor &text,
                 const QColor &ground, QWidget *parent);

Q_SIGNALS:
    void clicked();

protected:
    bool event(QEvent *event) override;
    // The line edit's own handling of the mouse would select text; none of it reaches it.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
