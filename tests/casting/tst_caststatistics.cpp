// A million casts of the real generator with a clock that ticks deterministically:
// the shares of ratings, inverted faces, faces per position and stone places, and
// the invariants of every spread. For this fixed seed the bounds hold with certainty;
// a biased generator or selector falls outside them.

#include "casting/cast.h"
#include "casting/odds.h"
#include "casting/pcgrandom.h"
#include "fakes/fakes.h"

#include <QTest>
#include <map>

namespace {

constexpr int Casts = 1'000'000;

} // namespace

class TestCastStatistics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void millionCasts()
    {
        const Catalogue catalogue;
        SteppingTicks ticks(1'000'000, 977);
        PcgRandom random(ticks, 20261217);
        DisplayState state = DisplayState::startUp(catalogue);

        std::map<QString, int> ratings;
        int withInverted = 0;
        std::array<std::array<int, FaceCount + 1>, 3> faceCounts{};
        std::array<std::array<int, 10>, 3> leftBins{}, topBins{};
        std::array<QPoint, 3> lowest, highest;
        lowest.fill(QPoint(1 << 20, 1 << 20));
        highest.fill(QPoint(-1, -1));

        for (int cast = 0; cast < Casts; ++cast) {
            castRunes(state, catalogue, random);
            ++ratings[state.title];
            std::array<int, 3> faces{};
            bool inverted = false;
            for (Position position : AllPositions) {
                const std::size_t p = std::size_t(position);
                const auto face = catalogue.faceOf(state.stone(position).picture);
                if (!face)
                    QFAIL("a stone shows no face");
                faces[p] = *face;
                ++faceCounts[p][std::size_t(*face)];
                inverted = inverted || faceKind(*face) == FaceKind::Inverted;

                const QPoint place = state.stone(position).place;
                const StoneArea &area = stoneArea(position);
                if (place.x() < area.left || place.x() >= area.left + area.width ||
                    place.y() < area.top || place.y() >= area.top + area.height)
                    QFAIL("a stone left its area");
                ++leftBins[p][std::size_t((place.x() - area.left) * 10 / area.width)];
                ++topBins[p][std::size_t((place.y() - area.top) * 10 / area.height)];
                lowest[p] = QPoint(qMin(lowest[p].x(), place.x()), qMin(lowest[p].y(), place.y()));
                highest[p] =
                    QPoint(qMax(highest[p].x(), place.x()), qMax(highest[p].y(), place.y()));
            }
            withInverted += inverted;
            if (faces[0] == faces[1] || faces[1] == faces[2] || faces[0] == faces[2])
                QFAIL("two stones show the same face");
            for (int a : faces)
                for (int b : faces)
                    if (facePartner(a) == std::optional<int>(b))
                        QFAIL("a rune lies upright and inverted");
        }

        // Ratings: about 3/5 blank, 1/5 good, 1/5 very good; brilliant is 4e-8 rare.
        const auto share = [](int count) { return double(count) / Casts; };
        QVERIFY(qAbs(share(ratings[Ratings::Blank]) - 0.6) < 0.003);
        QVERIFY(qAbs(share(ratings[Ratings::Good]) - 0.2) < 0.003);
        QVERIFY(qAbs(share(ratings[Ratings::VeryGood]) - 0.2) < 0.003);
        QVERIFY(ratings[Ratings::Brilliant] <= 3);
        QCOMPARE(int(ratings.size()) - (ratings.count(Ratings::Brilliant) ? 1 : 0), 3);

        // The candidate is offered in 3 casts of 8; a few of those become the blank rune.
        QVERIFY2(share(withInverted) > 0.365 && share(withInverted) < 0.375,
                 qPrintable(QString::number(share(withInverted))));

        // Faces per position: each upright rune about 7/8 x 1/25, each inverted face
        // about 1/8 x 1/16, less what the clash pass moves off it.
        for (std::size_t p = 0; p < 3; ++p) {
            for (int face = 1; face <= FaceCount; ++face) {
                const double s = share(faceCounts[p][std::size_t(face)]);
                const bool ok = faceKind(face) == FaceKind::Upright ? (s > 0.0335 && s < 0.0375)
                                                                    : (s > 0.0055 && s < 0.0082);
                QVERIFY2(
                    ok,
                    qPrintable(QStringLiteral("face %1 position %2: %3").arg(face).arg(p).arg(s)));
            }
        }

        // Places: both ends of every area reached, tenths of the area evenly used.
        for (Position position : AllPositions) {
            const std::size_t p = std::size_t(position);
            const StoneArea &area = stoneArea(position);
            QCOMPARE(lowest[p], QPoint(area.left, area.top));
            QCOMPARE(highest[p], QPoint(area.left + area.width - 1, area.top + area.height - 1));
            for (std::size_t bin = 0; bin < 10; ++bin) {
                QVERIFY(qAbs(share(leftBins[p][bin]) - 0.1) < 0.004);
                QVERIFY(qAbs(share(topBins[p][bin]) - 0.1) < 0.004);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCastStatistics)
#include "tst_caststatistics.moc"
