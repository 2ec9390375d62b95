#pragma once

#include <QString>
#include <QStringList>

// How long a test waits for a print job to reach the queue's PDF folder, or for the queue to
// fall idle: generous, for a loaded machine.
inline constexpr int PrintTimeout = 60000;

// The virtual PDF queue that scripts/cups-test-env.sh sets up, on a CUPS server of its own,
// as the default printer. It writes each page it prints as a PDF file into a folder.
class CupsTestQueue
{
public:
    CupsTestQueue();

    // Whether the tests run beside that server; if not, why the printing tests skip.
    bool available() const { return !m_name.isEmpty(); }
    static const char *skipReason();

    QString name() const { return m_name; }
    // Removes every PDF file the queue has written, so the next one can be found.
    void emptyPdfFolder() const;
    QStringList pdfFiles() const;

    // No job is waiting or printing on the queue.
    bool idle() const;
    // Every job this program's user has sent to the queue, finished ones included.
    int jobCount() const;

    // The queue's administration as a person does it, with CUPS's command-line tools;
    // false with a warning when a tool fails.
    bool disable() const;
    bool enable() const;
    bool reject() const;
    bool accept() const;
    // Starts the queue and lets it take jobs again, and cancels what it holds.
    bool restore() const;
    // As a test begins: restored, idle within `timeoutMs`, its PDF folder empty; false with
    // a warning when the queue cannot be restored or stays busy.
    bool reset(int timeoutMs) const;
    // The same as a test begins and ends, where the queue is available; elsewhere nothing
    // to do (true).
    bool resetIfAvailable() const { return !available() || reset(PrintTimeout); }
    void restoreIfAvailable() const
    {
        if (available())
            restore();
    }

    // Another queue on the same server, writing to the same folder; removing a queue and
    // choosing the default printer, as an administrator does with lpadmin.
    bool addQueue(const QString &name) const;
    bool removeQueue(const QString &name) const;
    bool makeDefault(const QString &name) const;

private:
    bool run(const QString &tool, const QStringList &arguments, QString *output = nullptr) const;

    QString m_name;
    QString m_pdfFolder;
};
