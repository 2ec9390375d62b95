#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>

// One run of a program with the benchmark probe loaded into it (benchprobe.cpp). The
// run starts the clock just before the program is spawned and collects the lines the
// probe writes: a name and its figures.
class ProbedRun
{
public:
    // Runs `program` with `arguments` and the probe in `mode`, and waits for it to end.
    ProbedRun(const QString &program, const QByteArray &mode, const QStringList &arguments = {});

    bool ok() const { return m_ok; }
    const QString &problem() const { return m_problem; }
    // CLOCK_MONOTONIC at the spawn, ns.
    qint64 spawnedNs() const { return m_spawnedNs; }
    // Processor time, user and system, that the program used in all.
    double cpuMs() const { return m_cpuMs; }
    // The figures of the line named `name`, or an empty list.
    QList<double> figures(const QByteArray &name) const;
    double figure(const QByteArray &name) const { return figures(name).value(0, -1); }

private:
    bool m_ok = false;
    QString m_problem;
    qint64 m_spawnedNs = 0;
    double m_cpuMs = 0;
    std::map<QByteArray, QList<double>> m_lines;
};
