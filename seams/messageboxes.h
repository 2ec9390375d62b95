#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// Every modal message box of the program goes through here, so tests can answer them.
class MessageBoxes
{
public:
    enum class Icon { None, Information, Question, Warning };

    virtual ~MessageBoxes() = default;
    // A box with an OK button.
    virtual void inform(QWidget *parent, const QString &text, const QString &title, Icon icon) = 0;
    // A box with Yes and No; true for Yes.
    virtual bool ask(QWidget *parent, const QString &text, const QString &title, Icon icon) = 0;

protected:
    MessageBoxes() = default;

private:
    Q_DISABLE_COPY_MOVE(MessageBoxes)
};
