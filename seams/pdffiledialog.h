#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// Asks the user where to save the reading as a PDF file, so tests can answer it.
class PdfFileDialog
{
public:
    virtual ~PdfFileDialog() = default;
    // The chosen file's name, or an empty text when the user cancels.
    virtual QString askFileName(QWidget *parent) = 0;

protected:
    PdfFileDialog() = default;

private:
    Q_DISABLE_COPY_MOVE(PdfFileDialog)
};
