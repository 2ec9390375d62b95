// The print module is loaded from the program's own folders by its full path, never found
// by its name: a module of the same name planted in the current folder, or in a folder of
// the search path (PATH on Windows, LD_LIBRARY_PATH on Linux), is never loaded. The planted
// module works (the last case loads it from where it was put on purpose), so a load of it
// would be seen.

#include "system/platform.h"
#include "system/printmodule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestModulePlace : public QObject
{
    Q_OBJECT

    QTemporaryDir m_empty;
    QString m_startFolder;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_empty.isValid());
        QVERIFY2(QFile::exists(QDir(QStringLiteral(PLANTED_FOLDER))
                                   .filePath(QLatin1String(PrintModule::FileName))),
                 "the planted module was not built");
        m_startFolder = QDir::currentPath();
        // The planted module in the current folder and on both search paths.
        QVERIFY(QDir::setCurrent(QStringLiteral(PLANTED_FOLDER)));
        const QByteArray planted = QFile::encodeName(QDir::toNativeSeparators(
            QStringLiteral(PLANTED_FOLDER)));
        const char separator = QDir::listSeparator().toLatin1();
        qputenv("PATH", planted + separator + qgetenv("PATH"));
        qputenv("LD_LIBRARY_PATH", planted);
    }
    void cleanupTestCase() { QDir::setCurrent(m_startFolder); }

    void aFolderWithoutTheModuleLoadsNothing()
    {
        PrintModule printer(QStringList{m_empty.path()});
        const Printer::Result result = printer.print(PrintedPage());
        QVERIFY(!result.taken);
        QCOMPARE(result.problem,
                 QStringLiteral("Printing is not available: the print module could not be loaded."));
    }

    void aBareNameIsNeverLookedFor_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("the file's name") << QString::fromLatin1(PrintModule::FileName);
        QTest::newRow("in the current folder")
            << QStringLiteral("./") + QLatin1String(PrintModule::FileName);
    }
    void aBareNameIsNeverLookedFor()
    {
        QFETCH(QString, path);
        QCOMPARE(Platform::moduleEntry(path, PrintModule::EntryName), nullptr);
    }

    void theModuleWhereItWasPutIsLoaded()
    {
        PrintModule printer(QStringList{QStringLiteral(PLANTED_FOLDER)});
        QCOMPARE(printer.print(PrintedPage()).problem, QStringLiteral("planted"));
    }
};

QTEST_GUILESS_MAIN(TestModulePlace)
#include "tst_moduleplace.moc"
