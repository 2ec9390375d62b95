#pragma once

#include <QPushButton>

// A push button whose access key (Alt and the underlined letter) presses it without
// taking the keyboard focus, and which a mouse click does not focus either, so the
// subject box keeps the focus. Tab still reaches it.
class CommandButton : public QPushButton
{
    Q_OBJECT
public:
    CommandButton(const QString &name, const QString &caption, const QRect &place,
                  const QFont &font, QWidget *parent);

protected:
    bool event(QEvent *event) override;
};
