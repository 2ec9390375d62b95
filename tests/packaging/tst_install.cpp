// What `cmake --install` puts in place is what the Linux desktop expects: the program in
// bin/, its launcher, its icon in the hicolor theme at every size, pixel for pixel, and its
// AppStream description, all named after the AppStream id; Debian's validators accept them
// and they name one another.

#include "installedfiles.h"
#include "support/pixelforpixel.h"
#include "system/printmodule.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QTest>

#include <map>

namespace {

struct Run
{
    int exitCode = -1;
    QString output; // standard output and error together
};

Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {-1, QStringLiteral("%1 did not finish").arg(program)};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// The text of each element of an XML file by its name, the first where several share it.
std::map<QString, QString> elementTexts(const QString &path)
{
    std::map<QString, QString> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            const bool leaf = name != QLatin1String("component") &&
                              name != QLatin1String("provides") &&
                              name != QLatin1String("description") &&
                              name != QLatin1String("releases") && name != QLatin1String("ul");
            if (leaf)
                texts.emplace(name, xml.readElementText(QXmlStreamReader::IncludeChildElements));
        } else {
            xml.readNext();
        }
    }
    return texts;
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_destination;
    QString m_prefix; // the installed /usr

    QString installed(const QString &file) const { return m_prefix + QLatin1Char('/') + file; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_destination.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DESTDIR"), m_destination.path());
        const Run install = run(QStringLiteral(CMAKE_COMMAND),
                                {QStringLiteral("--install"), QStringLiteral(BUILD_DIR),
                                 QStringLiteral("--prefix"), QStringLiteral("/usr")},
                                environment);
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
        m_prefix = m_destination.filePath(QStringLiteral("usr"));
    }

    // Every file lies where the desktop looks for it; the program can be run.
    void files_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &file : installedFiles())
            QTest::newRow(qPrintable(file)) << file;
    }
    void files()
    {
        QFETCH(QString, file);
        const QFileInfo info(installed(file));
        QVERIFY2(info.isFile(), qPrintable(info.filePath()));
        QCOMPARE(info.isExecutable(), file.startsWith(QLatin1String("bin/")));
    }

    // Nothing else is installed: no stray file of the build.
    void nothingElse()
    {
        QStringList found;
        QDirIterator files(m_destination.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            found << QDir(m_prefix).relativeFilePath(files.next());
        found.sort();
        QStringList expected = installedFiles();
        expected.sort();
        QCOMPARE(found, expected);
    }

    // Debian's validators accept the launcher and the description, alone and together with
    // the icons they name (validate-tree checks that the launcher and icon exist).
    void validators_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file"); // under the prefix, given last
        QTest::newRow("desktop-file-validate")
            << QStringLiteral("desktop-file-validate") << QStringList()
            << QStringLiteral("share/applications/%1.desktop").arg(AppId);
        QTest::newRow("appstreamcli validate")
            << QStringLiteral("appstreamcli")
            << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")}
            << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId);
        QTest::newRow("appstreamcli validate-tree")
            << QStringLiteral("appstreamcli")
            << QStringList{QStringLiteral("validate-tree"), QStringLiteral("--no-net")}
            << QString();
    }
    void validators()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        const Run check = run(program, arguments << (file.isEmpty() ? m_prefix : installed(file)));
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
        // desktop-file-validate is silent when it finds nothing to say.
        if (program == QLatin1String("desktop-file-validate"))
            QCOMPARE(check.output, QString());
    }

    // The launcher starts the installed program and shows the installed icon; the
    // description names the launcher and the web page the build was given.
    void namesAgree()
    {
        QSettings launcher(installed(QStringLiteral("share/applications/%1.desktop").arg(AppId)),
                           QSettings::IniFormat);
        launcher.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(launcher.value(QStringLiteral("Exec")).toString(), QStringLiteral("skelvane"));
        QVERIFY(QFileInfo(installed(QStringLiteral("bin/skelvane"))).isExecutable());
        QCOMPARE(launcher.value(QStringLiteral("Icon")).toString(), AppId);

        auto description =
            elementTexts(installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId)));
        QCOMPARE(description[QStringLiteral("id")], AppId);
        QCOMPARE(description[QStringLiteral("launchable")], AppId + QStringLiteral(".desktop"));
        QCOMPARE(description[QStringLiteral("url")], QStringLiteral(SKELVANE_WEB_PAGE));
        QCOMPARE(description[QStringLiteral("binary")], QStringLiteral("skelvane"));
    }

    // Each icon is the 32 x 32 picture scaled pixel for pixel: every pixel has the colour
    // of the source pixel it lies on, so the picture stays crisp and keeps its 16 colours.
    void icons_data()
    {
        QTest::addColumn<int>("size");
        for (int size : IconSizes)
            QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(size))) << size;
    }
    void icons()
    {
        QFETCH(int, size);
        const QImage source(QStringLiteral(SOURCE_ASSETS "/programicon.png"));
        const QImage icon(installed(
            QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId)));
        QCOMPARE(icon.size(), QSize(size, size));
        const QString mismatch = pixelForPixelMismatch(icon, source);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The installed program needs nothing from the build tree: no run path into it, and
    // every library it needs is found on the system.
    void programStandsAlone()
    {
        const QString program = installed(QStringLiteral("bin/skelvane"));
        const Run dynamic = run(QStringLiteral("readelf"), {QStringLiteral("-d"), program});
        QCOMPARE(dynamic.exitCode, 0);
        QVERIFY2(!dynamic.output.contains(QLatin1String("RPATH")) &&
                     !dynamic.output.contains(QLatin1String("RUNPATH")),
                 qPrintable(dynamic.output));
        const Run libraries = run(QStringLiteral("ldd"), {program});
        QCOMPARE(libraries.exitCode, 0);
        QVERIFY2(!libraries.output.contains(QLatin1String("not found")),
                 qPrintable(libraries.output));
    }

    // Qt's print support comes with the print module, at the first print, not with the
    // program: the program does not need it, the module does and finds all it needs, and
    // the module loads from where the installed program looks for it.
    void printModule()
    {
        const QLatin1String printSupport("libQt6PrintSupport.so");
        const Run program = run(QStringLiteral("ldd"), {installed(QStringLiteral("bin/skelvane"))});
        QCOMPARE(program.exitCode, 0);
        QVERIFY2(!program.output.contains(printSupport), qPrintable(program.output));
        const Run module = run(QStringLiteral("ldd"), {installed(PrintModuleFile)});
        QCOMPARE(module.exitCode, 0);
        QVERIFY2(module.output.contains(printSupport) &&
                     !module.output.contains(QLatin1String("not found")),
                 qPrintable(module.output));

        PrintModule printer(PrintModule::folders(installed(QStringLiteral("bin"))));
        QVERIFY(printer.load());
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
