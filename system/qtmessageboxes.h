#pragma once

#include "seams/messageboxes.h"

// The real boxes, shown with QMessageBox.
class QtMessageBoxes : public MessageBoxes
{
public:
    void inform(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    bool ask(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
};
