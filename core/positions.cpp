#include "core/positions.h"

#include <array>

namespace {

struct PositionTexts
{
    const char *title;
    const char *stone;
};

// In the order of Position: left, centre, right.
constexpr std::array<PositionTexts, 3> Positions{{
    {"THE FUTURE", "left stone, the future"},
    {"ACTION REQUIRED", "centre stone, action required"},
    {"PRESENT SITUATION", "right stone, the present situation"},
}};

const PositionTexts &textsOf(Position position)
{
    return Positions[static_cast<std::size_t>(position)];
}

} // namespace

QString positionTitle(Position position)
{
    return QString::fromLatin1(textsOf(position).title);
}

QString stoneDescription(Position position)
{
    return QString::fromLatin1(textsOf(position).stone);
}

QPoint stoneStartPlace(Position position)
{
    static constexpr std::array<QPoint, 3> places{{{1830, 1545}, {3525, 1545}, {5220, 1545}}};
    return places[static_cast<std::size_t>(position)];
}
