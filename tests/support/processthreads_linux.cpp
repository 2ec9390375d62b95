/*
 * Lists /proc/self/task, which has one directory per thread named by its id, and reads each name
 * from the file comm.
 */
#include "support/processthreads.h"

#include <QDir>
#include <QFile>

QMap<QString, QString> processThreads()
{
    QMap<QString, QString> named;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(id + QStringLiteral("/comm")));
        // A thread may end before its file is opened; its id then stays with an empty name.
        named.insert(id, name.open(QIODevice::ReadOnly)
                             ? QString::fromLocal8Bit(name.readAll()).trimmed()
                             : QString());
    }
    return named;
}
