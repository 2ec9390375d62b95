/*
 * Appends each box to one list, so statements and questions keep their common order, and takes
 * answers from the front of the script.
 */
#include "support/recordingmessageboxes.h"

void RecordingMessageBoxes::inform(QWidget *, const QString &text, const QString &title, Icon icon)
{
    shown.append({text, title, icon, false});
}

bool RecordingMessageBoxes::ask(QWidget *, const QString &text, const QString &title, Icon icon)
{
    shown.append({text, title, icon, true});
    return answers.isEmpty() ? false : answers.takeFirst();
}
