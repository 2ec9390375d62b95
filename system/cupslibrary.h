#pragma once

#include "system/cupsapi.h"

#include <QString>

#include <memory>
#include <mutex>

// The CUPS library, loaded at the first print rather than with the program: it brings a
// dozen libraries of its own (TLS, Kerberos, service discovery) whose loading would hold
// up the splash window at every start, for a command that many runs never use.
class CupsLibrary final : public CupsApi
{
public:
    // The program's own: libcups.so.2, the same library that Qt's printing loads.
    static CupsLibrary &shared();

    // The library of that name and major version, loaded at the first question; it counts
    // as missing when it cannot be loaded or lacks any function the printer calls.
    CupsLibrary(const QString &name, int version);
    ~CupsLibrary() override;
    CupsLibrary(const CupsLibrary &) = delete;
    CupsLibrary &operator=(const CupsLibrary &) = delete;

    bool available() override;
    std::optional<ipp_pstate_t> printerState(const QByteArray &queue) override;
    QList<Job> jobs(const QByteArray &queue) override;
    void cancelJob(const QByteArray &queue, int id) override;
    Answer lastAnswer() override;
    bool printPage(const QPrinterInfo &printer, const PrintedPage &page) override;

private:
    struct Functions;
    const Functions *functions();

    const QString m_name;
    const int m_version;
    std::once_flag m_loading;
    std::unique_ptr<const Functions> m_functions; // null when missing
};
