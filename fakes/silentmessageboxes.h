#pragma once

#include "seams/messageboxes.h"

// Fake: nobody sits at the screen. Every message box is passed over unseen and every
// question is answered No, for a program run that must go on by itself (the tools that
// render the windows).
class SilentMessageBoxes : public MessageBoxes
{
public:
    void inform(QWidget *, const QString &, const QString &, Icon) override {}
    bool ask(QWidget *, const QString &, const QString &, Icon) override { return false; }
};
