// The painters under tools/ make the pictures under assets/ again, byte for byte: each is
// run once into a folder of its own, which must then hold exactly the files it paints,
// each equal to the committed one. A difference in the help picture means that the main
// window has changed; then paint the pictures again (make assets) and look at them.
// The Windows icon is read back besides, as Windows would read it.

#include "runes/facetable.h"
#include "support/pixelforpixel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <iterator>

namespace {

struct Painter
{
    const char *name;
    QString program;
    QStringList files;
    // What it is run with; "{folder}" stands for the folder it paints into.
    QStringList arguments = {QStringLiteral("{folder}")};
};

QString programIcon()
{
    return QStringLiteral(SOURCE_ASSETS "/programicon.png");
}

// The Windows icon is scaled from the program's icon that the rune painter makes.
Painter windowsIconScaler()
{
    return {"windows icon",
            QStringLiteral(ICONSCALER),
            {QStringLiteral("programicon.ico")},
            {programIcon(), QStringLiteral("--ico"), QStringLiteral("{folder}/programicon.ico")}};
}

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
        windowsIconScaler(),
    };
}

// The sizes the Windows icon holds, in the order of its entries; the sizes in bytes of its
// directory's header and of each entry.
constexpr int WindowsIconSizes[] = {16, 24, 32, 48, 64, 256};
constexpr int WindowsIconCount = int(std::size(WindowsIconSizes));
constexpr int HeaderSize = 6;
constexpr int EntrySize = 16;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSet<QString> asSet(const QStringList &names)
{
    return QSet<QString>(names.begin(), names.end());
}

// Runs a painter into the folder: an empty string when it succeeded, else what went wrong.
QString paint(const QString &program, QStringList arguments, const QString &folder)
{
    arguments.replaceInStrings(QStringLiteral("{folder}"), folder);
    QProcess run;
    run.start(program, arguments);
    if (!run.waitForFinished(60000))
        return program + QStringLiteral(" hangs");
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return program + QStringLiteral(" fails: ") +
               QString::fromLocal8Bit(run.readAllStandardError());
    return {};
}

// The file's fields, little-endian.
quint32 byteAt(const QByteArray &bytes, qsizetype at)
{
    return quint8(bytes.at(at));
}
quint32 wordAt(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 doubleWordAt(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

void addWindowsIconRows()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    for (int index = 0; index < WindowsIconCount; ++index) {
        const int size = WindowsIconSizes[index];
        QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(size))) << index << size;
    }
}

} // namespace

class TestPainters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paintersMakeCommittedFiles_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files");
        for (const Painter &painter : painters())
            QTest::newRow(painter.name) << painter.program << painter.arguments << painter.files;
    }
    void paintersMakeCommittedFiles()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString failure = paint(program, arguments, folder.path());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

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

    // The Windows icon as iconscaler writes it, entry by entry: the size in a byte (256 as
    // 0), no palette, one plane, 32 bits, and where the image lies, a PNG of 8-bit RGBA,
    // the only PNG that Windows takes in an icon.
    void windowsIconEntries_data() { addWindowsIconRows(); }
    void windowsIconEntries()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        const QString path = writeWindowsIcon();
        QVERIFY2(!path.isEmpty(), qPrintable(m_failure));
        const QByteArray icon = contents(path);
        QVERIFY(icon.size() >= HeaderSize + EntrySize * WindowsIconCount);
        QCOMPARE(wordAt(icon, 0), 0u); // reserved
        QCOMPARE(wordAt(icon, 2), 1u); // an icon, not a cursor
        QCOMPARE(wordAt(icon, 4), quint32(WindowsIconCount));

        const int entry = HeaderSize + EntrySize * index;
        QCOMPARE(byteAt(icon, entry), quint32(size % 256));     // width
        QCOMPARE(byteAt(icon, entry + 1), quint32(size % 256)); // height
        QCOMPARE(byteAt(icon, entry + 2), 0u);                  // colours of a palette
        QCOMPARE(byteAt(icon, entry + 3), 0u);                  // reserved
        QCOMPARE(wordAt(icon, entry + 4), 1u);                  // planes
        QCOMPARE(wordAt(icon, entry + 6), 32u);                 // bits per pixel
        const quint32 length = doubleWordAt(icon, entry + 8);
        const quint32 offset = doubleWordAt(icon, entry + 12);
        QVERIFY(offset >= quint32(HeaderSize + EntrySize * WindowsIconCount));
        QVERIFY(quint64(offset) + length <= quint64(icon.size()));

        const QByteArray png = icon.mid(offset, length);
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        QVERIFY(png.size() > 25);
        QCOMPARE(byteAt(png, 24), 8u); // the header chunk's bit depth
        QCOMPARE(byteAt(png, 25), 6u); // and colour type, RGBA
        QCOMPARE(QImage::fromData(png, "PNG").size(), QSize(size, size));
    }

    // Read back with Qt's reader of icons, each image is the 32 x 32 picture scaled pixel
    // for pixel: every pixel has the colour of the source pixel it lies on.
    void windowsIconImages_data() { addWindowsIconRows(); }
    void windowsIconImages()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        const QString path = writeWindowsIcon();
        QVERIFY2(!path.isEmpty(), qPrintable(m_failure));
        QImageReader reader(path, "ico");
        QCOMPARE(reader.imageCount(), WindowsIconCount);
        QVERIFY(reader.jumpToImage(index));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(size, size));

        const QImage source(programIcon());
        QCOMPARE(source.size(), QSize(32, 32));
        const QString mismatch = pixelForPixelMismatch(image, source);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

private:
    // Runs iconscaler once, for every case that reads its icon: the icon's path, or an empty
    // string and m_failure saying why.
    QString writeWindowsIcon()
    {
        if (m_windowsIcon.isEmpty() && m_failure.isEmpty()) {
            const Painter scaler = windowsIconScaler();
            m_failure = m_scaled.isValid()
                            ? paint(scaler.program, scaler.arguments, m_scaled.path())
                            : QStringLiteral("no folder to scale into");
            if (m_failure.isEmpty())
                m_windowsIcon = m_scaled.filePath(scaler.files.constFirst());
        }
        return m_windowsIcon;
    }

    QTemporaryDir m_scaled;
    QString m_windowsIcon;
    QString m_failure;
};

QTEST_GUILESS_MAIN(TestPainters)
#include "tst_painters.moc"
