#pragma once

// A case that must stop the program, as a lookup by a wrong name does (qFatal ends the
// process), is run in a child: this very test program started again with `arguments`. The
// child prints `printed` once what it was asked to do came back. With `fatal` empty, the child
// must end normally, having printed it; otherwise it must stop before that, with `fatal` in
// what it says on its error output.
//
//   expectChild({"--lookup", "42"}, QStringLiteral("found"), QStringLiteral("no face 42"));

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

inline void expectChild(const QStringList &arguments, const QString &printed, const QString &fatal)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY2(child.waitForFinished(60000), "the child never ended");
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    if (fatal.isEmpty()) {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(out.trimmed(), printed);
        return;
    }
    // Stopped at once: aborted, never reaching the line after the call.
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0,
             qPrintable(out + err));
    QVERIFY2(!out.contains(printed.section(QLatin1Char(' '), 0, 0)), qPrintable(out));
    QVERIFY2(err.contains(fatal), qPrintable(err));
}
