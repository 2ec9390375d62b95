/*
 * Answers what a place on the mat means by looking up one row of a table, with the starting places
 * in a second table. Both are indexed by the Position's number, so their rows must keep the enum's
 * order.
 */
#include "core/positions.h"

#include <array>

namespace {

struct PositionMeaning
{
    Reading reading;
    const char *heading;
    const char *title;
    const char *stone;
};

// In the order of Position: left, centre, right.
constexpr std::array<PositionMeaning, 3> Meanings{{
    {Reading::Future, "IN THE FUTURE", "THE FUTURE", "left stone, the future"},
    {Reading::Action, "THE RUNES SUGGEST", "ACTION REQUIRED", "centre stone, action required"},
    {Reading::Present, "CURRENTLY", "PRESENT SITUATION", "right stone, the present situation"},
}};

const PositionMeaning &meaningOf(Position position)
{
    return Meanings[static_cast<std::size_t>(position)];
}

} // namespace

Reading readingAt(Position position)
{
    return meaningOf(position).reading;
}

QString readingHeading(Position position)
{
    return QString::fromLatin1(meaningOf(position).heading);
}

QString positionTitle(Position position)
{
    return QString::fromLatin1(meaningOf(position).title);
}

QString stoneDescription(Position position)
{
    return QString::fromLatin1(meaningOf(position).stone);
}

QPoint stoneStartPlace(Position position)
{
    // The lefts are 1695 twips apart; with stones 960 wide that leaves 735 twips, 49 pixels,
    // between neighbours.
    static constexpr std::array<QPoint, 3> places{{{1830, 1545}, {3525, 1545}, {5220, 1545}}};
    return places[static_cast<std::size_t>(position)];
}
