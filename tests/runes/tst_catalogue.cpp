// The rune catalogue: its face table, chart, picture files and the face lookup, and the
// pictures stored as the screen's pixels. That the
// painter still makes the committed picture files is tested with the other painters
// (tests/tools/tst_painters).

#include "footprint/rawpicture.h"
#include "runes/catalogue.h"
#include "runes/resourcepicture.h"
#include "support/childstop.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <cstdio>
#include <cstring>

namespace {

// Our own reading of a 4-bit bitmap file, independent of Qt's decoder.
struct Bitmap
{
    QByteArray bytes;

    quint32 u32(int at) const { return qFromLittleEndian<quint32>(bytes.constData() + at); }
    quint16 u16(int at) const { return qFromLittleEndian<quint16>(bytes.constData() + at); }
    qint32 s32(int at) const { return qFromLittleEndian<qint32>(bytes.constData() + at); }
    QRgb paletteColour(int index) const
    {
        const auto *entry = reinterpret_cast<const uchar *>(bytes.constData()) + 54 + 4 * index;
        return qRgb(entry[2], entry[1], entry[0]);
    }
    // Columns and rows counted from 0 at the top left.
    int index(int x, int y) const
    {
        const int storedRow = 89 - y;
        const uchar byte = uchar(bytes[118 + storedRow * 32 + x / 2]);
        return x % 2 == 0 ? byte >> 4 : byte & 0x0f;
    }
};

Bitmap readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return {file.readAll()};
}

QList<QString> allPictureResources()
{
    QList<QString> paths;
    for (int face = 1; face <= FaceCount; ++face)
        paths << Catalogue::faceResource(face);
    paths << Catalogue::faceDownResource() << Catalogue::centreStartResource();
    return paths;
}

constexpr int Black = 0;
constexpr int DarkRed = 1;
constexpr int Olive = 3;
constexpr int Red = 9;
constexpr int Yellow = 11;

bool onCross(int x, int y)
{
    return (x == 31 && y >= 20 && y <= 63) || (y == 41 && x >= 11 && x <= 51);
}

// The child of lookupStops: runs one lookup, and prints "found" if it comes back.
int lookUp(const QString &lookup, const QString &asked)
{
    const int face = asked.toInt();
    if (lookup == QLatin1String("facePicture")) {
        const Catalogue catalogue;
        catalogue.facePicture(face);
    } else if (lookup == QLatin1String("release")) {
        const Catalogue catalogue;
        const QImage *picture = catalogue.facePicture(face);
        catalogue.hold(picture);
        catalogue.release(picture);
        catalogue.release(picture);
    } else if (lookup == QLatin1String("faceName")) {
        faceName(face);
    } else if (lookup == QLatin1String("faceKind")) {
        faceKind(face);
    } else if (lookup == QLatin1String("pictureHolderNumber")) {
        pictureHolderNumber(face);
    } else if (lookup == QLatin1String("resourcePicture")) {
        resourcePicture(asked);
    } else if (lookup == QLatin1String("releaseStoredPicture")) {
        releaseStoredPicture(asked);
    } else {
        return 2;
    }
    std::printf("found\n");
    return 0;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The partner relation pairs the 16 inverted faces with 16 upright ones, both ways,
    // and names an inverted face after its partner (save EHWAS).
    void partnersPairBothWays()
    {
        int inverted = 0;
        QSet<int> unpaired;
        for (int face = 1; face <= FaceCount; ++face) {
            const auto partner = facePartner(face);
            if (!partner) {
                unpaired.insert(face);
                continue;
            }
            QCOMPARE(facePartner(*partner), std::optional<int>(face));
            QVERIFY(faceKind(face) != faceKind(*partner));
            if (faceKind(face) == FaceKind::Inverted) {
                ++inverted;
                const QString expected = face == 28
                                             ? QStringLiteral("EHWAS INVERTED")
                                             : faceName(*partner) + QStringLiteral(" INVERTED");
                QCOMPARE(faceName(face), expected);
            }
        }
        QCOMPARE(inverted, 16);
        QCOMPARE(unpaired, (QSet<int>{2, 8, 9, 13, 19, 22, 23, 24, 25}));
        QCOMPARE(faceName(17), QStringLiteral("EHWAZ"));
        QCOMPARE(faceName(25), QStringLiteral("THE BLANK RUNE"));
    }

    // The picture holders: faces 1 to 25 by their own number, 26 to 41 fifteen higher.
    void holderNumbers_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("holder");
        QTest::newRow("first upright") << 1 << 1;
        QTest::newRow("blank rune") << 25 << 25;
        QTest::newRow("first inverted") << 26 << 41;
        QTest::newRow("last inverted") << 41 << 56;
    }
    void holderNumbers()
    {
        QFETCH(int, face);
        QFETCH(int, holder);
        QCOMPARE(pictureHolderNumber(face), holder);
    }

    // The chart names each of the 24 lettered runes once, by its upright name in
    // capitalised form; the blank rune and the inverted faces have no place.
    void chartNamesEveryLetterOnce()
    {
        QSet<int> faces;
        int place = 0;
        for (const ChartEntry &entry : chartEntries()) {
            QCOMPARE(entry.row, place / 8 + 1);
            QCOMPARE(entry.column, place % 8 + 1);
            ++place;
            QCOMPARE(faceKind(entry.face), FaceKind::Upright);
            QVERIFY(entry.face != BlankRune);
            const QString name = faceName(entry.face);
            QCOMPARE(QString::fromLatin1(entry.name), name.left(1) + name.mid(1).toLower());
            faces.insert(entry.face);
        }
        QCOMPARE(faces.size(), 24);
        QCOMPARE(QString::fromLatin1(chartEntries()[16].name), QStringLiteral("Taewaz"));
        QCOMPARE(QString::fromLatin1(chartEntries()[3].name), QStringLiteral("Onsuz"));
    }

    // The lookup goes by identity: each face finds itself; the face-down picture and
    // the start pictures find nothing, though two of them have its very pixels.
    void faceLookupByIdentity()
    {
        const Catalogue catalogue;
        for (int face = 1; face <= FaceCount; ++face)
            QCOMPARE(catalogue.faceOf(catalogue.facePicture(face)), std::optional<int>(face));
        QCOMPARE(catalogue.faceOf(catalogue.faceDownPicture()), std::nullopt);
        for (Position position : AllPositions)
            QCOMPARE(catalogue.faceOf(catalogue.startPicture(position)), std::nullopt);
        QCOMPARE(*catalogue.startPicture(Position::Left), *catalogue.faceDownPicture());
        QCOMPARE(*catalogue.startPicture(Position::Right), *catalogue.faceDownPicture());
        QVERIFY(*catalogue.startPicture(Position::Centre) != *catalogue.faceDownPicture());
        const QImage copy = catalogue.facePicture(7)->copy();
        QCOMPARE(catalogue.faceOf(&copy), std::nullopt);
    }

    // A face's pixels are there while it is held, by one holder or more, and gone when the
    // last lets go; the face keeps its object, so the lookup still finds it. The face-down
    // and start pictures are always decoded, and holding them changes nothing.
    void facePixelsWhileHeld()
    {
        const Catalogue catalogue;
        const QImage *face = catalogue.facePicture(7);
        QVERIFY(face->isNull());
        catalogue.hold(face);
        QCOMPARE(*face, resourcePicture(Catalogue::faceResource(7)));
        catalogue.hold(face);
        catalogue.release(face);
        QVERIFY(!face->isNull());
        catalogue.release(face);
        QVERIFY(face->isNull());
        QCOMPARE(catalogue.facePicture(7), face);
        QCOMPARE(catalogue.faceOf(face), std::optional<int>(7));
        QVERIFY(catalogue.facePicture(8)->isNull());

        for (const QImage *always :
             {catalogue.faceDownPicture(), catalogue.startPicture(Position::Centre)}) {
            QVERIFY(!always->isNull());
            catalogue.hold(always);
            catalogue.release(always);
            QVERIFY(!always->isNull());
        }
        catalogue.hold(nullptr);
        catalogue.release(nullptr);
    }

    // Every picture file: 64 x 90, 4 bits, the standard palette, bottom-up, 2998 bytes.
    void pictureFileFormat()
    {
        const std::array<QRgb, 16> standard{
            qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
        for (const QString &path : allPictureResources()) {
            const Bitmap bmp = readResource(path);
            QVERIFY2(bmp.bytes.size() == 2998, qPrintable(path));
            QCOMPARE(bmp.bytes.left(2), QByteArray("BM"));
            QCOMPARE(bmp.u32(2), 2998u);
            QCOMPARE(bmp.u32(10), 118u);
            QCOMPARE(bmp.u32(14), 40u);
            QCOMPARE(bmp.s32(18), 64);
            QCOMPARE(bmp.s32(22), 90); // positive height: rows stored bottom-up
            QCOMPARE(bmp.u16(26), quint16(1));
            QCOMPARE(bmp.u16(28), quint16(4));
            QCOMPARE(bmp.u32(30), 0u);
            for (int i = 0; i < 16; ++i)
                QCOMPARE(bmp.paletteColour(i), standard[std::size_t(i)]);
        }
    }

    // The face-down cross and the centre start cross, pixel by pixel.
    void crossesExactToThePixel_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("crossColour");
        QTest::newRow("face-down") << Catalogue::faceDownResource() << Black;
        QTest::newRow("centre start") << Catalogue::centreStartResource() << Red;
    }
    void crossesExactToThePixel()
    {
        QFETCH(QString, path);
        QFETCH(int, crossColour);
        const Bitmap bmp = readResource(path);
        for (int y = 0; y < 90; ++y) {
            for (int x = 0; x < 64; ++x) {
                if (bmp.index(x, y) != (onCross(x, y) ? crossColour : DarkRed))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    // Face pictures: a yellow stone with an olive rim on the dark red mat, a black
    // glyph on all but the blank rune, and no two alike.
    void facePicturesLookRightAndDiffer()
    {
        QSet<QByteArray> seen;
        for (int face = 1; face <= FaceCount; ++face) {
            const Bitmap bmp = readResource(Catalogue::faceResource(face));
            QSet<int> colours;
            for (int y = 0; y < 90; ++y)
                for (int x = 0; x < 64; ++x)
                    colours.insert(bmp.index(x, y));
            const QSet<int> expected = face == BlankRune ? QSet<int>{DarkRed, Olive, Yellow}
                                                         : QSet<int>{DarkRed, Olive, Yellow, Black};
            QVERIFY2(colours == expected, qPrintable(QString::number(face)));
            QCOMPARE(bmp.index(0, 0), DarkRed);
            seen.insert(bmp.bytes);
        }
        QCOMPARE(seen.size(), FaceCount);
    }

    // Nauthiz turned upside down would look the same, so face 33 is mirrored top to
    // bottom instead: its picture's glyph is face 7's read from the bottom up.
    void nauthizInvertedIsMirrored()
    {
        const Bitmap upright = readResource(Catalogue::faceResource(7));
        const Bitmap inverted = readResource(Catalogue::faceResource(33));
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 64; ++x)
                if (upright.index(x, y) == Black)
                    QVERIFY2(inverted.index(x, 90 - y) == Black ||
                                 inverted.index(x, 89 - y) == Black,
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // A picture stored as the screen's pixels shows the very pixels it was made from, in
    // place, or copied when they lie off a 32-bit boundary; bytes that are not such a
    // picture show nothing.
    void picturesStoredAsScreenPixels()
    {
        QImage picture(5, 3, QImage::Format_Indexed8);
        picture.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 0), qRgb(255, 255, 255)});
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, uint((x + y) % 3));
        const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
        QByteArray stored(RawPicture::Magic, sizeof RawPicture::Magic);
        const quint32 size[2] = {quint32(expected.width()), quint32(expected.height())};
        stored.append(reinterpret_cast<const char *>(size), sizeof size);
        for (int y = 0; y < expected.height(); ++y)
            stored.append(reinterpret_cast<const char *>(expected.constScanLine(y)),
                          expected.width() * 4);
        QCOMPARE(stored.size(), RawPicture::HeaderSize + 5 * 3 * 4);

        alignas(8) uchar room[256];
        for (int shift : {0, 1, 2, 4}) {
            std::memcpy(room + shift, stored.constData(), size_t(stored.size()));
            const QImage shown = RawPicture::view(room + shift, stored.size());
            QCOMPARE(shown, expected);
            QCOMPARE(shown.constBits() == room + shift + RawPicture::HeaderSize, shift % 4 == 0);
        }

        const auto broken = [&](auto change) {
            QByteArray bytes = stored;
            change(bytes);
            return RawPicture::view(reinterpret_cast<const uchar *>(bytes.constData()),
                                    bytes.size());
        };
        QVERIFY(broken([](QByteArray &b) { b[0] = 'X'; }).isNull());
        QVERIFY(broken([](QByteArray &b) { b.chop(1); }).isNull());
        QVERIFY(broken([](QByteArray &b) { b.append('\0'); }).isNull());
        QVERIFY(broken([](QByteArray &b) { b.truncate(RawPicture::HeaderSize - 1); }).isNull());
        QVERIFY(broken([](QByteArray &b) { std::memset(b.data() + 8, 0, 4); }).isNull());
        QVERIFY(broken([](QByteArray &b) { std::memset(b.data() + 12, 0xff, 4); }).isNull());
        QVERIFY(RawPicture::view(nullptr, 0).isNull());
    }

    // A face number that names no face, a picture that is missing or cannot be read, or a
    // face let go of more often than it was held, is a fault of the program: it stops at once
    // in every build, naming what was asked, rather than show a blank picture. qFatal ends the
    // process, so each lookup runs in a child, this very program started again with --lookup.
    void lookupStops_data()
    {
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("fatal"); // empty: the lookup comes back
        struct Case
        {
            const char *row, *lookup, *asked, *fatal;
        };
        const Case cases[] = {
            {"the last face", "facePicture", "41", ""},
            {"face 0", "facePicture", "0", "Catalogue::facePicture: no face 0"},
            {"past the last face", "facePicture", "42", "Catalogue::facePicture: no face 42"},
            {"a face let go of once too often", "release", "7",
             "Catalogue::release: face 7 let go of more often than it was held"},
            {"the blank rune's name", "faceName", "25", ""},
            {"the name of no face", "faceName", "42", "faceRow: no face 42"},
            {"the kind of no face", "faceKind", "-1", "faceKind: no face -1"},
            {"the holder of no face", "pictureHolderNumber", "42",
             "pictureHolderNumber: no face 42"},
            {"a face picture", "resourcePicture", ":/assets/face01.bmp", ""},
            {"the splash picture", "resourcePicture", ":/assets/splash.rgb32", ""},
            {"a misspelt picture", "resourcePicture", ":/assets/face1.bmp",
             "resourcePicture: no picture :/assets/face1.bmp among the resources"},
            {"a bitmap that is none", "resourcePicture", ":/unreadable/notapicture.bmp",
             "resourcePicture: the picture :/unreadable/notapicture.bmp cannot be read: "},
            {"screen's pixels that are none", "resourcePicture", ":/unreadable/notapicture.rgb32",
             "resourcePicture: the picture :/unreadable/notapicture.rgb32 is not stored as the "
             "screen's pixels"},
            {"screen's pixels packed", "resourcePicture", ":/unreadable/packed.rgb32",
             "resourcePicture: the picture :/unreadable/packed.rgb32 is packed"},
            {"the splash by its source's name", "releaseStoredPicture", ":/assets/splash.bmp",
             "releaseStoredPicture: no picture :/assets/splash.bmp among the resources"},
        };
        for (const Case &c : cases)
            QTest::newRow(c.row) << QString::fromUtf8(c.lookup) << QString::fromUtf8(c.asked)
                                 << QString::fromUtf8(c.fatal);
    }
    void lookupStops()
    {
        QFETCH(QString, lookup);
        QFETCH(QString, asked);
        QFETCH(QString, fatal);
        expectChild({QStringLiteral("--lookup"), lookup, asked}, QStringLiteral("found"), fatal);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--lookup") == 0)
        return lookUp(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestCatalogue test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_catalogue.moc"
