/*
 * Asks where to save the PDF and returns the chosen path, or an empty string when the user
 * cancels. It writes no file itself.
 */
#include "system/qtpdffiledialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

QString QtPdfFileDialog::askFileName(QWidget *parent)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be unknown, or name a folder that was never created.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(parent, QStringLiteral("Save the Reading as PDF"),
                       QDir(folder).filePath(QStringLiteral("Skelvane reading.pdf")),
                       QStringLiteral("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("PdfFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added to a name typed without a suffix: "reading" becomes "reading.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
