// The Debian package that CPack makes holds what `cmake --install` puts in place, under
// /usr; it declares the package of every library the program and its print module need,
// the CUPS library it loads for printing and its fonts; lintian finds nothing wrong with
// it; its changelog and copyright agree with the package and the AppStream description;
// installed with dpkg into an empty root, the installed program starts and shows each of
// its windows.

#include "core/product.h"
#include "installedfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

namespace {

struct Run
{
    int exitCode = -1;
    QString output; // standard output
    QString errors; // standard error
};

Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(300000))
        return {-1, QString(), QStringLiteral("%1 did not finish").arg(program)};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// The package names of a Depends field, without their versions.
QStringList packageNames(const QString &depends)
{
    QStringList names;
    for (const QString &entry : depends.split(QLatin1Char(','), Qt::SkipEmptyParts))
        names << entry.trimmed().section(QLatin1Char(' '), 0, 0);
    return names;
}

// The value of the first match of `pattern` (its captures: a name, a value) named `name`.
QString valueNamed(const QRegularExpression &pattern, const QString &text, const QString &name)
{
    for (auto match = pattern.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured(1) == name)
            return found.captured(2);
    }
    return {};
}

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_deb;
    QString m_root; // the package unpacked

    QString field(const QString &name)
    {
        return run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_deb, name})
            .output.trimmed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        const QString out = m_work.filePath(QStringLiteral("out"));
        const Run cpack =
            run(QStringLiteral(CPACK_COMMAND),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out,
                 QStringLiteral("--config"), QStringLiteral(BUILD_DIR "/CPackConfig.cmake")});
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output + cpack.errors));
        const QStringList debs = QDir(out).entryList({QStringLiteral("*.deb")}, QDir::Files);
        QCOMPARE(debs, QStringList{QStringLiteral("skelvane_%1_amd64.deb").arg(Product::Version)});
        m_deb = QDir(out).filePath(debs.first());
        m_root = m_work.filePath(QStringLiteral("unpacked"));
        QCOMPARE(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_root}).exitCode,
                 0);
    }

    // The control fields a package manager shows.
    void fields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("Package") << QStringLiteral("Package") << QStringLiteral("skelvane");
        QTest::newRow("Version") << QStringLiteral("Version") << Product::Version;
        QTest::newRow("Architecture") << QStringLiteral("Architecture") << QStringLiteral("amd64");
        QTest::newRow("Section") << QStringLiteral("Section") << QStringLiteral("misc");
        QTest::newRow("Homepage") << QStringLiteral("Homepage")
                                  << QStringLiteral(SKELVANE_WEB_PAGE);
    }
    void fields()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QCOMPARE(field(name), value);
    }

    // The package holds the installed files under /usr, and no others.
    void contents()
    {
        const Run listing = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_deb});
        QCOMPARE(listing.exitCode, 0);
        QStringList files;
        for (const QString &line : listing.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(QLatin1Char('-')))
                files << line.section(QLatin1String("./usr/"), 1);
        }
        files.sort();
        QStringList expected = installedFiles();
        expected.sort();
        QCOMPARE(files, expected);
    }

    // Every library the packaged program and its print module need comes from a package
    // that it depends on, and so do the CUPS library that printing loads, the fonts of the
    // windows and the face of the runes.
    void dependencies()
    {
        const QStringList depends = packageNames(field(QStringLiteral("Depends")));
        QVERIFY2(!depends.isEmpty(), "no Depends field");
        for (const char *package : {"libcups2", "fonts-liberation2", "fonts-osifont",
                                    "fonts-dejavu-core", "fonts-junicode"})
            QVERIFY2(depends.contains(QLatin1String(package)), package);

        // The libraries the program needs (the windows'), and those its print module needs
        // (Qt's print support).
        static const QRegularExpression needed(QStringLiteral("\\(NEEDED\\).*\\[(.+)\\]"));
        QStringList libraries;
        const std::pair<QString, QLatin1String> files[] = {
            {QStringLiteral("bin/skelvane"), QLatin1String("libQt6Widgets.so.6")},
            {PrintModuleFile, QLatin1String("libQt6PrintSupport.so.6")}};
        for (const auto &[file, library] : files) {
            const Run dynamic =
                run(QStringLiteral("readelf"),
                    {QStringLiteral("-d"), m_root + QStringLiteral("/usr/") + file});
            QCOMPARE(dynamic.exitCode, 0);
            QStringList fileLibraries;
            for (auto match = needed.globalMatch(dynamic.output); match.hasNext();)
                fileLibraries << match.next().captured(1);
            QVERIFY2(fileLibraries.contains(library), qPrintable(dynamic.output));
            libraries << fileLibraries;
        }
        libraries.removeDuplicates();
        // Printing loads libcups itself, by this name.
        libraries << QStringLiteral("libcups.so.2");
        for (const QString &library : libraries) {
            const Run owner =
                run(QStringLiteral("dpkg"), {QStringLiteral("-S"), QStringLiteral("*/") + library});
            QVERIFY2(owner.exitCode == 0, qPrintable(library + owner.errors));
            const QString package = owner.output.section(QLatin1Char(':'), 0, 0);
            QVERIFY2(depends.contains(package),
                     qPrintable(QStringLiteral("%1 comes from %2, not in Depends: %3")
                                    .arg(library, package, depends.join(QLatin1String(", ")))));
        }
    }

    // Debian's own checker reports no error and no warning (information is let through).
    void lintian()
    {
        const Run check = run(QStringLiteral("lintian"),
                              {QStringLiteral("--fail-on"), QStringLiteral("error,warning"),
                               QStringLiteral("--tag-display-limit"), QStringLiteral("0"),
                               QStringLiteral("--display-info"), m_deb});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output + check.errors));
    }

    // The changelog's latest entry is the packaged version; the copyright names the holder
    // and the licence the AppStream description declares.
    void documentsAgree()
    {
        const QString doc = m_root + QStringLiteral("/usr/share/doc/skelvane/");
        const Run changelog = run(QStringLiteral("dpkg-parsechangelog"),
                                  {QStringLiteral("-l"), doc + QStringLiteral("changelog.gz"),
                                   QStringLiteral("-S"), QStringLiteral("Version")});
        QVERIFY2(changelog.exitCode == 0, qPrintable(changelog.errors));
        QCOMPARE(changelog.output.trimmed(), field(QStringLiteral("Version")));

        QFile metainfoFile(m_root +
                           QStringLiteral("/usr/share/metainfo/%1.metainfo.xml").arg(AppId));
        QVERIFY(metainfoFile.open(QIODevice::ReadOnly));
        const QString metainfo = QString::fromUtf8(metainfoFile.readAll());
        const auto element = [&metainfo](const QString &name) {
            static const QRegularExpression textElement(QStringLiteral("<([\\w-]+)>([^<]+)</\\1>"));
            return valueNamed(textElement, metainfo, name);
        };
        QFile copyrightFile(doc + QStringLiteral("copyright"));
        QVERIFY(copyrightFile.open(QIODevice::ReadOnly));
        const QString copyright = QString::fromUtf8(copyrightFile.readAll());
        const auto fieldOf = [&copyright](const QString &name) {
            static const QRegularExpression copyrightField(QStringLiteral("^([\\w-]+): *(.+)$"),
                                                           QRegularExpression::MultilineOption);
            return valueNamed(copyrightField, copyright, name);
        };
        const QString licence = element(QStringLiteral("project_license"));
        QVERIFY(!licence.isEmpty());
        QCOMPARE(fieldOf(QStringLiteral("License")), licence);
        const QString developer = element(QStringLiteral("developer_name"));
        QVERIFY(!developer.isEmpty());
        QVERIFY2(fieldOf(QStringLiteral("Copyright")).endsWith(QLatin1Char(' ') + developer),
                 qPrintable(copyright));
    }

    // dpkg installs the package into an empty root (the libraries it depends on are this
    // system's own), and the installed program there gets through a reading: its splash,
    // its main window and each information window are shown (the benchmark probe drives
    // them and says so).
    void installsAndStarts()
    {
        const QString root = m_work.filePath(QStringLiteral("root"));
        for (const char *folder : {"info", "updates", "triggers"})
            QVERIFY(QDir().mkpath(root + QStringLiteral("/var/lib/dpkg/") + QLatin1String(folder)));
        QFile status(root + QStringLiteral("/var/lib/dpkg/status"));
        QVERIFY(status.open(QIODevice::WriteOnly));
        status.close();
        const Run install = run(QStringLiteral("dpkg"), {QStringLiteral("--root=") + root,
                                                         QStringLiteral("--force-depends"),
                                                         QStringLiteral("--install"), m_deb});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output + install.errors));
        QCOMPARE(run(QStringLiteral("dpkg-query"),
                     {QStringLiteral("--root=") + root, QStringLiteral("-W"),
                      QStringLiteral("-f=${Status}"), QStringLiteral("skelvane")})
                     .output,
                 QStringLiteral("install ok installed"));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("SKELVANE_BENCH_MODE"), QStringLiteral("reading"));
        environment.insert(QStringLiteral("SKELVANE_BENCH_ROUNDS"), QStringLiteral("2"));
        environment.insert(QStringLiteral("SKELVANE_BENCH_FD"), QStringLiteral("3"));
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(BENCH_PROBE));
        // The probe writes to descriptor 3, which the shell joins to our standard output.
        const Run program =
            run(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" 3>&1 1>/dev/null"),
                 root + QStringLiteral("/usr/bin/skelvane")},
                environment);
        QVERIFY2(program.exitCode == 0, qPrintable(program.errors));
        for (const char *line : {"painted_ns ", "cast_ns ", "peak_one_at_a_time_kb ", "peak_kb "})
            QVERIFY2(program.output.contains(QLatin1String(line)), qPrintable(program.output));
    }
};

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
