#include "core/displaystate.h"

DisplayState DisplayState::startUp(const Catalogue &catalogue)
{
    DisplayState state;
    state.title = QStringLiteral(" SKELVANE ");
    state.opening = QStringLiteral("     ENTER A SUBJECT IN THE BOX ABOVE, THEN CAST THE RUNES.");
    state.actionReading = QStringLiteral("THE RUNES WELCOME YOU");
    state.futureReading = QStringLiteral("      ");
    state.stateMarker = QStringLiteral("Label7");
    state.stone(Position::Left) = {catalogue.startPicture(Position::Left), QPoint(1830, 1545)};
    state.stone(Position::Centre) = {catalogue.startPicture(Position::Centre), QPoint(3525, 1545)};
    state.stone(Position::Right) = {catalogue.startPicture(Position::Right), QPoint(5220, 1545)};
    return state;
}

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
