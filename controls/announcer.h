#pragma once

// Tells a screen reader what a command has shown, unasked. Screen readers read out what
// the focused control says and what a notification says as it appears; a command's results
// (the odds, the faces, a reading) land in lines that never have the focus, so the window
// tells them through this: a notification that is never drawn, shown to assistive
// technology once for each message.
//
// The message is the notification's one line, a label inside it, not the notification's
// name: a screen reader speaks a notification's name and its labels, but brailles and keeps
// in its history only the labels that are showing (Orca). The label is no widget: it is
// never drawn, takes no focus and has no place on the screen, and it is reported as showing
// while its notification is not, so that nothing reading the window's showing controls (a
// flat review of the window) meets it.

#include <QAccessible>
#include <QWidget>

class QAccessibleInterface;

class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);
    ~Announcer() override;

    // Says `message` (a blank one is not said): the notification's line takes it and the
    // notification appears to assistive technology.
    void announce(const QString &message);

    // The last message said; empty before the first.
    const QString &message() const { return m_message; }

    // What assistive technology is told of the announcer: the notification and its line.
    static QAccessibleInterface *accessible(Announcer *announcer);

private:
    QString m_message;
    QAccessible::Id m_line = 0;
};
