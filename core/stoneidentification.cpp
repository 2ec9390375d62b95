/*
 * Looks the face up by the picture's pointer; the position title stays only if none is found.
 */
#include "core/stoneidentification.h"

#include "core/positions.h"

void nameStone(DisplayState &state, const Catalogue &catalogue, Position position)
{
    state.title = positionTitle(position);
    state.stateMarker = QStringLiteral("2");
    if (const auto face = catalogue.faceOf(state.stone(position).picture))
        state.title = faceName(*face);
}
