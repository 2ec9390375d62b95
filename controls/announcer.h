#pragma once

// Tells a screen reader what a command has shown, unasked. Screen readers read out what
// the focused control says and what a notification says as it appears; a command's results
// (the odds, the faces, a reading) land in lines that never have the focus, so the window
// tells them through this: a notification that is never drawn, whose name is the message,
// shown to assistive technology once for each message.

#include <QWidget>

class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    // Says `message` (a blank one is not said): the notification takes it as its name and
    // appears to assistive technology.
    void announce(const QString &message);
};
