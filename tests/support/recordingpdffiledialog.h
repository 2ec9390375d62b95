#pragma once

#include "seams/pdffiledialog.h"

// Stands in for the person choosing where to save the PDF file: counts the questions and
// answers each with the file name it was given (an empty one cancels).
class RecordingPdfFileDialog : public PdfFileDialog
{
public:
    QString askFileName(QWidget *parent) override;

    QString answer;
    int asked = 0;
};
