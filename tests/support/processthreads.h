#pragma once

#include <QMap>
#include <QString>

// This process's threads, as the system lists them: each one's id and name (Qt names its
// pool's threads "Thread (pooled)"). Read from /proc on Linux and from the thread list and
// thread descriptions on Windows (processthreads_linux.cpp, processthreads_windows.cpp).
QMap<QString, QString> processThreads();
