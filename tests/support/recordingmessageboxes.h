#pragma once

#include "seams/messageboxes.h"

#include <QList>
#include <QString>

// Stands in for the person at the screen: records every message box the program
// shows and answers questions from a script (No when the script runs dry).
class RecordingMessageBoxes : public MessageBoxes
{
public:
    struct Shown
    {
        QString text;
        QString title;
        Icon icon;
        bool question;
    };

    void inform(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    bool ask(QWidget *parent, const QString &text, const QString &title, Icon icon) override;

    QList<Shown> shown;
    QList<bool> answers;
};
