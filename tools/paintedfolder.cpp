/*
 * Keeps one exit status for a painter's whole run. A folder that cannot be made and a file that
 * cannot be written both go through fail(), and a later success does not clear the status, so a
 * painter can go on writing and return the status at the end.
 */
#include "paintedfolder.h"

#include <QFile>

#include <cstdio>

PaintedFolder::PaintedFolder(const char *painter, int argc, char *argv[]) : m_painter(painter)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", painter);
        m_status = 2;
        return;
    }
    m_folder.setPath(QString::fromLocal8Bit(argv[1]));
    if (!m_folder.mkpath(QStringLiteral(".")))
        fail(QStringLiteral("cannot make the folder %1").arg(m_folder.path()));
}

bool PaintedFolder::write(const QString &name, const QByteArray &bytes)
{
    QFile file(m_folder.filePath(name));
    // The checks run from left to right: empty bytes leave an existing file untouched, while a
    // short write has already replaced it.
    return written(!bytes.isEmpty() && file.open(QIODevice::WriteOnly) &&
                       file.write(bytes) == bytes.size(),
                   file.fileName());
}

bool PaintedFolder::save(const QString &name, const QImage &picture, const char *format)
{
    const QString path = m_folder.filePath(name);
    return written(picture.save(path, format), path);
}

void PaintedFolder::fail(const QString &problem)
{
    std::fprintf(stderr, "%s: %s\n", m_painter, qPrintable(problem));
    // The first non-zero status stays, so the 2 of a wrong command line is not lowered to 1.
    if (m_status == 0)
        m_status = 1;
}

bool PaintedFolder::written(bool ok, const QString &path)
{
    if (!ok)
        fail(QStringLiteral("cannot write %1").arg(path));
    return ok;
}
