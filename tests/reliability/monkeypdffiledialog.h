#pragma once

#include "seams/pdffiledialog.h"

class QRandomGenerator;

// Fake: the person choosing where to save the PDF file, as the monkey's generator decides:
// cancel, a new file in a folder, or a file in a folder that does not exist.
class MonkeyPdfFileDialog : public PdfFileDialog
{
public:
    MonkeyPdfFileDialog(QRandomGenerator &random, const QString &folder);

    QString askFileName(QWidget *parent) override;

    int asked = 0;
    int cancelled = 0;

private:
    QRandomGenerator &m_random;
    QString m_folder;
};
