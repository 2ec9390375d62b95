/*
 * Answers a request for a file name with one of three equally likely outcomes.
 */
#include "monkeypdffiledialog.h"

#include <QDir>
#include <QRandomGenerator>

MonkeyPdfFileDialog::MonkeyPdfFileDialog(QRandomGenerator &random, const QString &folder)
    : m_random(random), m_folder(folder)
{
}

QString MonkeyPdfFileDialog::askFileName(QWidget *)
{
    ++asked;
    switch (m_random.bounded(3)) {
    case 0:
        ++cancelled;
        return {};
    case 1:
        // The number runs from 0 to 3, so request 5 can name the file of request 1 again.
        return QDir(m_folder).filePath(QStringLiteral("reading %1.pdf").arg(asked % 4));
    default:
        return QDir(m_folder).filePath(QStringLiteral("no such folder/reading.pdf"));
    }
}
