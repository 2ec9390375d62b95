#pragma once

#include "seams/pdffiledialog.h"

// The real question, asked with Qt's save dialog.
class QtPdfFileDialog : public PdfFileDialog
{
public:
    QString askFileName(QWidget *parent) override;
};
