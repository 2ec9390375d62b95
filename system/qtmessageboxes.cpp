/*
 * Shows modal message boxes through QMessageBox, with the seam's icons turned into Qt's. Both
 * calls return only once the user has closed the box.
 */
#include "system/qtmessageboxes.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon qtIcon(MessageBoxes::Icon icon)
{
    switch (icon) {
    case MessageBoxes::Icon::Information:
        return QMessageBox::Information;
    case MessageBoxes::Icon::Question:
        return QMessageBox::Question;
    case MessageBoxes::Icon::Warning:
        return QMessageBox::Warning;
    case MessageBoxes::Icon::None:
        // None leaves the switch and gets a box without an icon.
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void QtMessageBoxes::inform(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    QMessageBox box(qtIcon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtMessageBoxes::ask(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    QMessageBox box(qtIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Return pressed at once answers No as well, so Yes takes a deliberate choice.
    box.setDefaultButton(QMessageBox::No);
    // Escape, or the box closed by the window manager, answers No, which changes nothing.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
