// The painters under tools/ make the pictures under assets/ again, byte for byte: each is
// run once into a folder of its own, which must then hold exactly the files it paints,
// each equal to the committed one. A difference in the help picture means that the main
// window has changed; then paint the pictures again (make assets) and look at them.

#include "runes/facetable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Painter
{
    const char *name;
    QString program;
    QStringList files;
};

QList<Painter> painters()
{
    QStringList faces;
    for (int face = 1; face <= FaceCount; ++face)
        faces << QStringLiteral("face%1.bmp").arg(face, 2, 10, QLatin1Char('0'));
    QStringList icons;
    for (const char *icon : {"target", "heart", "chart", "handshake", "airliner", "island", "cars",
                             "books", "animal", "nosmoking", "lightning"})
        icons << QStringLiteral("icon-%1.png").arg(QLatin1String(icon));
    return {
        {"runes", QStringLiteral(RUNEPAINTER),
         faces + QStringList{QStringLiteral("facedown.bmp"), QStringLiteral("startcentre.bmp"),
                             QStringLiteral("programicon.png")}},
        {"chart", QStringLiteral(CHARTPAINTER), {QStringLiteral("futharkchart.bmp")}},
        {"help picture", QStringLiteral(HELPPAINTER), {QStringLiteral("helppicture.bmp")}},
        {"subject icons", QStringLiteral(ICONPAINTER), icons},
        {"splash", QStringLiteral(SPLASHPAINTER), {QStringLiteral("splash.bmp")}},
    };
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSet<QString> asSet(const QStringList &names)
{
    return QSet<QString>(names.begin(), names.end());
}

} // namespace

class TestPainters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paintersMakeCommittedFiles_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("files");
        for (const Painter &painter : painters())
            QTest::newRow(painter.name) << painter.program << painter.files;
    }
    void paintersMakeCommittedFiles()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, files);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess run;
        run.start(program, {folder.path()});
        QVERIFY2(run.waitForFinished(60000), qPrintable(program + QStringLiteral(" hangs")));
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 qPrintable(QString::fromLocal8Bit(run.readAllStandardError())));

        const QDir painted(folder.path());
        QCOMPARE(asSet(painted.entryList(QDir::Files | QDir::Hidden)), asSet(files));
        const QDir committed(QStringLiteral(SOURCE_ASSETS));
        for (const QString &file : files) {
            const QByteArray kept = contents(committed.filePath(file));
            QVERIFY2(!kept.isEmpty(), qPrintable(file + QStringLiteral(" is not in assets/")));
            QVERIFY2(contents(painted.filePath(file)) == kept,
                     qPrintable(file + QStringLiteral(" differs from assets/")));
        }
    }

    // Every committed picture comes from exactly one painter, so none of them can go stale
    // unnoticed.
    void everyCommittedPictureHasOnePainter()
    {
        QStringList painted;
        for (const Painter &painter : painters())
            painted += painter.files;
        QCOMPARE(painted.size(), asSet(painted).size());
        const QStringList committed =
            QDir(QStringLiteral(SOURCE_ASSETS)).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(asSet(committed), asSet(painted));
    }
};

QTEST_GUILESS_MAIN(TestPainters)
#include "tst_painters.moc"
