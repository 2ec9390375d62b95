#pragma once

#include <QFile>
#include <QString>

#include <cups/cups.h>

// For as long as it lives, no CUPS server answers: CUPS_SERVER names a socket where none
// listens (the machine has no printer at all, or the server there was has gone away).
class NoCupsServer
{
public:
    explicit NoCupsServer(const QString &nowhere)
        : m_had(qEnvironmentVariableIsSet("CUPS_SERVER")), m_was(qgetenv("CUPS_SERVER"))
    {
        qputenv("CUPS_SERVER", QFile::encodeName(nowhere));
        cupsSetServer(nullptr); // libcups reads the variable again
    }
    ~NoCupsServer()
    {
        if (m_had)
            qputenv("CUPS_SERVER", m_was);
        else
            qunsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }
    NoCupsServer(const NoCupsServer &) = delete;
    NoCupsServer &operator=(const NoCupsServer &) = delete;

private:
    bool m_had;
    QByteArray m_was;
};
