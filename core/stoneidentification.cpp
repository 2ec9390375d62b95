#include "core/stoneidentification.h"

namespace {

QString positionTitle(Position position)
{
    switch (position) {
    case Position::Left:
        return QStringLiteral("THE FUTURE");
    case Position::Centre:
        return QStringLiteral("ACTION REQUIRED");
    case Position::Right:
        return QStringLiteral("PRESENT SITUATION");
    }
    return {};
}

} // namespace

void nameStone(DisplayState &state, const Catalogue &catalogue, Position position)
{
    state.title = positionTitle(position);
    state.stateMarker = QStringLiteral("2");
    if (const auto face = catalogue.faceOf(state.stone(position).picture))
        state.title = faceName(*face);
}
