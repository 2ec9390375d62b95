/*
 * Runs one program to its end with the probe preloaded and gathers the figures the probe writes
 * into a pipe. The constructor does it all and blocks meanwhile: it builds the environment and
 * arguments, spawns, reads until the pipe closes, reaps the child and parses the lines into
 * m_lines. Afterwards figures() only looks them up.
 */
#include "probedrun.h"

#include "figures.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr int ProbeFd = 3;

} // namespace

ProbedRun::ProbedRun(const QString &program, const QByteArray &mode, const QStringList &arguments)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        m_problem = QStringLiteral("no pipe");
        return;
    }
    // The program's own environment, with the probe loaded and told where to write.
    std::vector<QByteArray> environment;
    // Inherited preload and benchmark variables are dropped, so that the entries added below are
    // the only ones of their names.
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray variable(*entry);
        if (!variable.startsWith("LD_PRELOAD=") && !variable.startsWith("SKELVANE_BENCH_"))
            environment.push_back(variable);
    }
    environment.push_back("LD_PRELOAD=" SKELVANE_BENCH_PROBE);
    environment.push_back("SKELVANE_BENCH_MODE=" + mode);
    environment.push_back("SKELVANE_BENCH_FD=" + QByteArray::number(ProbeFd));
    if (qEnvironmentVariableIsSet("SKELVANE_BENCH_ROUNDS"))
        environment.push_back("SKELVANE_BENCH_ROUNDS=" + qgetenv("SKELVANE_BENCH_ROUNDS"));
    // These pointers lead into the byte arrays of environment and words, so neither vector may
    // change before the spawn.
    std::vector<char *> envp;
    for (QByteArray &variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> words{path};
    for (const QString &argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // The probe's pipe becomes descriptor 3; the program's own chatter is not wanted.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate loses close-on-exec, so descriptor 3 stays open in the program while both
    // original ends close there.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], ProbeFd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t pid = 0;
    m_spawnedNs = monotonicNs();
    const int spawned =
        posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), envp.data());
    // The parent's write end must be closed before the reading starts, or read would never see the
    // end of the pipe.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        m_problem = QStringLiteral("cannot start %1").arg(program);
        return;
    }

    QByteArray output;
    char buffer[4096];
    // Reading comes before waiting: a program blocked on a full pipe would never exit.
    for (;;) {
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got > 0)
            output.append(buffer, got);
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(pipeFds[0]);
    int status = 0;
    // wait4 gives the usage of this child alone; 1 s and 250000 us make 1250 ms.
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    m_cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;

    QString error;
    for (const QByteArray &line : output.split('\n')) {
        // The probe could not go on: what it says names the cause.
        if (line.startsWith("error ")) {
            error = QString::fromLatin1(line.mid(6));
            continue;
        }
        // "cast_ns 1500 2" is stored as cast_ns with the values 1500 and 2; a repeated name keeps
        // its last line.
        const QList<QByteArray> words = line.split(' ');
        if (words.size() < 2)
            continue;
        QList<double> values;
        for (qsizetype i = 1; i < words.size(); ++i)
            values.append(words[i].toDouble());
        m_lines[words[0]] = values;
    }
    // Death by a signal counts as failure, as does a reported error whatever the exit status.
    m_ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && error.isEmpty();
    if (!error.isEmpty())
        m_problem = QStringLiteral("%1: %2").arg(program, error);
    else if (!m_ok)
        m_problem = QStringLiteral("%1 ended with status %2").arg(program).arg(status);
}

QList<double> ProbedRun::figures(const QByteArray &name) const
{
    // An unknown name gives an empty list, on which value(1) yields 0.
    const auto found = m_lines.find(name);
    return found == m_lines.end() ? QList<double>() : found->second;
}
