/*
 * Fills the display state with one cast, taking the odds, the spread and then the stone places
 * from one random source. That order decides which numbers each of them gets. A pass whose spread
 * repeats a face is overwritten whole by the next.
 */
#include "casting/cast.h"

#include "casting/draw.h"
#include "casting/odds.h"

const StoneArea &stoneArea(Position position)
{
    static constexpr std::array<StoneArea, 3> areas{{
        {1200, 630, 1100, 660}, // left
        {2920, 650, 1100, 650}, // centre
        {4780, 750, 1100, 650}, // right
    }};
    // The position's numeric value picks the row, so the rows must keep the enum's order.
    return areas[static_cast<std::size_t>(position)];
}

void castRunes(DisplayState &state, const Catalogue &catalogue, RandomSource &random)
{
    Spread spread;
    do {
        state.stateMarker = QStringLiteral("1");
        state.odds.resize(0); // emptied, keeping its buffer for the new odds
        const double odds = drawOddsNumber(random);
        spread = drawSpread(random);
        writeOddsText(state.odds, odds);
        state.title = rating(odds);
        for (QString *field : {&state.opening, &state.presentHeading, &state.message,
                               &state.presentReading, &state.actionHeading, &state.actionReading,
                               &state.futureHeading, &state.futureReading})
            field->clear();
        const std::array<std::pair<Position, int>, 3> faces{{{Position::Left, spread.left},
                                                             {Position::Centre, spread.centre},
                                                             {Position::Right, spread.right}}};
        for (const auto &[position, face] : faces) {
            Stone &stone = state.stone(position);
            const StoneArea &area = stoneArea(position);
            stone.picture = catalogue.facePicture(face);
            // Width is the count of values and left the first: the left stone lands at 1200 to
            // 1829. Each coordinate uses up one number, left before top.
            const int left = randomInteger(random, area.width, area.left);
            const int top = randomInteger(random, area.height, area.top);
            stone.place = QPoint(left, top);
        }
    } while (spread.hasRepeat());
}
