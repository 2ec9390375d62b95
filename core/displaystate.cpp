/*
 * Builds the starting state and resets it on a clear. Both go through AllPositions, so stones are
 * reached by position, not by index.
 */
#include "core/displaystate.h"

#include "core/positions.h"

DisplayState DisplayState::startUp(const Catalogue &catalogue)
{
    DisplayState state;
    state.title = QStringLiteral(" SKELVANE ");
    state.opening = QStringLiteral("     ENTER A SUBJECT IN THE BOX ABOVE, THEN CAST THE RUNES.");
    state.actionReading = QStringLiteral("THE RUNES WELCOME YOU");
    state.futureReading = QStringLiteral("      ");
    state.stateMarker = QStringLiteral("Label7");
    // Picture and place are set together here; a stone otherwise has a null picture.
    for (Position position : AllPositions)
        state.stone(position) = {catalogue.startPicture(position), stoneStartPlace(position)};
    return state;
}

// The assessed subject, the state marker, the icon bar flag and the stones' places keep their
// values; the title gets the ready text instead of being emptied.
void clearDisplay(DisplayState &state, const Catalogue &catalogue)
{
    state.title = Texts::Ready;
    state.message.clear();
    state.opening.clear();
    state.presentHeading.clear();
    state.odds.clear();
    state.presentReading.clear();
    state.actionHeading.clear();
    state.actionReading.clear();
    state.futureHeading.clear();
    state.futureReading.clear();
    state.subject.clear();
    for (Position position : AllPositions)
        state.stone(position).picture = catalogue.faceDownPicture();
}
