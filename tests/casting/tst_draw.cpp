// The draw, the odds and rating, the random source and the order in which a cast
// consumes random numbers.

#include "casting/cast.h"
#include "casting/draw.h"
#include "casting/odds.h"
#include "casting/pcgrandom.h"
#include "fakes/fakes.h"
#include "support/castscript.h"

#include <QTest>
#include <cmath>
#include <type_traits>

// A copy of the generator, or of any random source, would draw the same numbers as its
// original: none can be made, and none assigned through the interface.
static_assert(!std::is_copy_constructible_v<PcgRandom> && !std::is_move_constructible_v<PcgRandom>);
static_assert(!std::is_copy_assignable_v<PcgRandom> && !std::is_move_assignable_v<PcgRandom>);
static_assert(!std::is_copy_assignable_v<RandomSource> && !std::is_move_assignable_v<RandomSource>);

namespace {

const float LargestBelowOne = std::nextafter(1.0f, 0.0f);

// The numbers of one draw attempt: three uprights and the inverted candidate.
QList<float> attempt(int left, int centre, int right, int candidate)
{
    return {numberFor(left, 25, 1), numberFor(centre, 25, 1), numberFor(right, 25, 1),
            numberFor(candidate, 16, 26)};
}

} // namespace

Q_DECLARE_METATYPE(Spread)

class TestDraw : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Uprights, candidate and selector give the spread: the clash pass lowers the
    // candidate rune by rune and pass by pass, and the selector puts it in place of one
    // upright or of none.
    void uprightsCandidateAndSelectorGiveSpread_data()
    {
        QTest::addColumn<Spread>("uprights");
        QTest::addColumn<int>("candidate");
        QTest::addColumn<int>("selector");
        QTest::addColumn<Spread>("spread");
        QTest::newRow("no clash, selector discards")
            << Spread{2, 9, 13} << 30 << 5 << Spread{2, 9, 13};
        QTest::newRow("BEORKANA lowers 26 to the blank rune")
            << Spread{16, 3, 9} << 26 << 3 << Spread{16, 3, 25};
        QTest::newRow("chain within one pass") << Spread{3, 4, 7} << 35 << 1 << Spread{32, 4, 7};
        QTest::newRow("lowered after its row, centre")
            << Spread{11, 2, 5} << 30 << 2 << Spread{11, 29, 5};
        QTest::newRow("lowered after its row, left")
            << Spread{11, 2, 5} << 30 << 1 << Spread{29, 2, 5};
        QTest::newRow("blank rune twice") << Spread{25, 16, 8} << 26 << 3 << Spread{25, 16, 25};
        QTest::newRow("absent rune leaves the candidate")
            << Spread{2, 9, 13} << 30 << 1 << Spread{30, 9, 13};
        QTest::newRow("selector 8 keeps the uprights")
            << Spread{1, 4, 6} << 32 << 8 << Spread{1, 4, 6};
        QTest::newRow("lowered again in later passes")
            << Spread{11, 10, 17} << 30 << 2 << Spread{11, 27, 17};
    }
    void uprightsCandidateAndSelectorGiveSpread()
    {
        QFETCH(Spread, uprights);
        QFETCH(int, candidate);
        QFETCH(int, selector);
        QFETCH(Spread, spread);
        ScriptedRandom random(attempt(uprights.left, uprights.centre, uprights.right, candidate) +
                              QList<float>{numberFor(selector, 8, 1)});
        QCOMPARE(drawSpread(random), spread);
        QCOMPARE(random.log, QStringLiteral("RnRnRnRnn"));
        QVERIFY(random.numbers.isEmpty());
    }

    // The tests name the faces a cast lays (support/castscript.h); a whole cast on the
    // numbers made from them lays exactly those faces, each stone at the place its number
    // gives, and takes every number.
    void layingCastsItsFaces_data()
    {
        QTest::addColumn<QStringList>("faces");
        QTest::addColumn<QString>("turnedFrom");
        QTest::newRow("three uprights, FEHU among them")
            << QStringList{"FEHU", "URUZ", "MANNAZ"} << QString();
        QTest::newRow("three uprights") << QStringList{"GEBO", "EHWAZ", "JAERA"} << QString();
        QTest::newRow("the blank rune")
            << QStringList{"THE BLANK RUNE", "GEBO", "IHWAS"} << QString();
        QTest::newRow("inverted on the left")
            << QStringList{"EOLGIZ INVERTED", "URUZ", "MANNAZ"} << "FEHU";
        QTest::newRow("inverted in the centre")
            << QStringList{"GEBO", "EHWAS INVERTED", "JAERA"} << QString();
        QTest::newRow("inverted in the centre, turned from NAUTHIZ")
            << QStringList{"ONSUZ", "FEHU INVERTED", "IHWAS"} << "NAUTHIZ";
        QTest::newRow("inverted on the right")
            << QStringList{"THE BLANK RUNE", "GEBO", "NAUTHIZ INVERTED"} << QString();
        QTest::newRow("inverted on the right, IHWAS lying")
            << QStringList{"GEBO", "IHWAS", "WYNJO INVERTED"} << QString();
    }
    void layingCastsItsFaces()
    {
        QFETCH(QStringList, faces);
        QFETCH(QString, turnedFrom);
        const QByteArray names[] = {faces[0].toLatin1(), faces[1].toLatin1(), faces[2].toLatin1(),
                                    turnedFrom.toLatin1()};
        const Laying laying{names[0].constData(), names[1].constData(), names[2].constData(),
                            turnedFrom.isEmpty() ? nullptr : names[3].constData()};
        const Catalogue catalogue;
        DisplayState state = DisplayState::startUp(catalogue);
        ScriptedRandom random(castLaying(0.9f, laying, 0.0f));
        castRunes(state, catalogue, random);
        QVERIFY(random.numbers.isEmpty());
        QVERIFY(!random.ranDry);
        for (Position position : AllPositions) {
            const Stone &stone = state.stone(position);
            const std::optional<int> face = catalogue.faceOf(stone.picture);
            QVERIFY(face);
            QCOMPARE(faceName(*face), faces[int(position)]);
            const StoneArea &area = stoneArea(position);
            QCOMPARE(stone.place, QPoint(area.left, area.top));
        }
    }

    // Equal uprights never come out: a new attempt draws all four numbers again,
    // each after its own reseed, and the test comes after the fourth.
    void repeatedUprightsDrawAgain()
    {
        ScriptedRandom random(attempt(5, 7, 5, 40) + attempt(9, 9, 9, 40) + attempt(5, 6, 7, 40) +
                              QList<float>{numberFor(2, 8, 1)});
        QCOMPARE(drawSpread(random), (Spread{5, 39, 7}));
        QCOMPARE(random.log, QStringLiteral("RnRnRnRn").repeated(3) + QLatin1Char('n'));
        QVERIFY(random.numbers.isEmpty());
    }

    // The odds number: r = 0 gives 100, the largest r 9999999402, written in full.
    void oddsNumber_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("r = 0") << 0.0f << "100 : 1" << Ratings::Brilliant;
        QTest::newRow("r = 0.5") << 0.5f << "5000000049 : 1" << Ratings::Blank;
        QTest::newRow("largest r") << LargestBelowOne << "9999999402 : 1" << Ratings::VeryGood;
        QTest::newRow("r = 1/8") << 0.125f << "1250000087 : 1" << Ratings::Good;
    }
    void oddsNumber()
    {
        QFETCH(float, r);
        QFETCH(QString, text);
        QFETCH(QString, title);
        ScriptedRandom random({r});
        const double odds = drawOddsNumber(random);
        QCOMPARE(random.log, QStringLiteral("Rn"));
        QCOMPARE(oddsText(odds), text);
        QCOMPARE(rating(odds), title);
    }

    // The four ratings at their boundaries.
    void ratingBoundaries_data()
    {
        QTest::addColumn<double>("odds");
        QTest::addColumn<QString>("title");
        QTest::newRow("100") << 100.0 << Ratings::Brilliant;
        QTest::newRow("499") << 499.0 << Ratings::Brilliant;
        QTest::newRow("500") << 500.0 << Ratings::Good;
        QTest::newRow("1999999999") << 1999999999.0 << Ratings::Good;
        QTest::newRow("2000000000") << 2000000000.0 << Ratings::Blank;
        QTest::newRow("8000000000") << 8000000000.0 << Ratings::Blank;
        QTest::newRow("8000000001") << 8000000001.0 << Ratings::VeryGood;
        QTest::newRow("9999999998") << 9999999998.0 << Ratings::VeryGood;
    }
    void ratingBoundaries()
    {
        QFETCH(double, odds);
        QFETCH(QString, title);
        QCOMPARE(rating(odds), title);
        QCOMPARE(oddsText(odds), QString::number(qint64(odds)) + QStringLiteral(" : 1"));
    }

    // Every random integer stays within b to b + k - 1, at both ends of r.
    void randomIntegersStayInRange()
    {
        for (int k : {8, 16, 25, 630, 650, 660, 750}) {
            ScriptedRandom random({0.0f, LargestBelowOne});
            QCOMPARE(randomInteger(random, k, 10), 10);
            QCOMPARE(randomInteger(random, k, 10), 10 + k - 1);
        }
    }

    // One whole cast, in the order it consumes numbers: the odds, an attempt with
    // equal uprights, an attempt that ends with the blank rune twice, the selector,
    // six places; then the whole command again.
    void castConsumesNumbersInOrder()
    {
        const Catalogue catalogue;
        DisplayState state = DisplayState::startUp(catalogue);
        state.subject = QStringLiteral(" LOVE ");
        state.opening = QStringLiteral("old reading");
        const QList<float> places{0.0f, LargestBelowOne, 0.5f, 0.0f, LargestBelowOne, 0.25f};
        QList<float> script{0.99f};
        script += attempt(3, 3, 7, 30);
        script += attempt(25, 16, 8, 26);
        script += numberFor(3, 8, 1);
        script += places;
        script += 0.125f; // second run: odds
        script += attempt(2, 9, 13, 28);
        script += numberFor(2, 8, 1);
        script += places;
        ScriptedRandom random(script);
        castRunes(state, catalogue, random);

        const QString oneRun = QStringLiteral("Rn") + QStringLiteral("RnRnRnRn") +
                               QStringLiteral("n") + QStringLiteral("nnnnnn");
        QCOMPARE(random.log, QStringLiteral("Rn") + QStringLiteral("RnRnRnRn").repeated(2) +
                                 QStringLiteral("nnnnnnn") + oneRun);
        QVERIFY(!random.ranDry);
        QVERIFY(random.numbers.isEmpty());
        QCOMPARE(state.stone(Position::Left).picture, catalogue.facePicture(2));
        QCOMPARE(state.stone(Position::Centre).picture, catalogue.facePicture(28));
        QCOMPARE(state.stone(Position::Right).picture, catalogue.facePicture(13));
        QCOMPARE(state.stone(Position::Left).place, QPoint(1200, 1759));
        QCOMPARE(state.stone(Position::Centre).place, QPoint(2920 + 325, 1100));
        QCOMPARE(state.stone(Position::Right).place, QPoint(4780 + 749, 1100 + 162));
        QCOMPARE(state.odds, QStringLiteral("1250000087 : 1"));
        QCOMPARE(state.title, Ratings::Good);
        QCOMPARE(state.stateMarker, QStringLiteral("1"));
        QCOMPARE(state.opening, QString());
        QCOMPARE(state.subject, QStringLiteral(" LOVE "));
    }

    // Reseeding within one clock reading still gives new numbers, and the generator
    // is reproducible for a seed and a ticking clock.
    void generatorReseedKeepsState()
    {
        SteppingTicks frozen(42, 0);
        PcgRandom random(frozen, 1);
        QSet<float> seen;
        for (int i = 0; i < 100; ++i) {
            random.reseed();
            const float r = random.next();
            QVERIFY(r >= 0.0f && r < 1.0f);
            QCOMPARE(std::floor(r * 16777216.0f), r * 16777216.0f); // 24 bits
            seen.insert(r);
        }
        QVERIFY(seen.size() >= 99);

        SteppingTicks first(5, 3), second(5, 3);
        PcgRandom a(first, 9), b(second, 9);
        for (int i = 0; i < 50; ++i) {
            a.reseed();
            b.reseed();
            QCOMPARE(a.next(), b.next());
        }
    }
};

QTEST_GUILESS_MAIN(TestDraw)
#include "tst_draw.moc"
