/*
 * Turns the stones on the mat into the blackboard's text by rewriting the DisplayState in place.
 * analyse() first fills the three rows through blackboardRow(), then lets guidance replace the
 * readings when there is nothing to analyse, and then picks the opening. The old title is an input
 * to that choice, so the date line may replace it only afterwards.
 */
#include "reading/analysis.h"

#include "casting/odds.h"
#include "reading/interpretations.h"

namespace {

QString spreadShows()
{
    return QStringLiteral("THIS RUNE SPREAD APPEARS TO SHOW THAT");
}

// The blackboard's heading and reading of one of a face's readings.
struct BlackboardRow
{
    QString *heading;
    QString *reading;
};

BlackboardRow blackboardRow(DisplayState &state, Reading reading)
{
    switch (reading) {
    case Reading::Present:
        return {&state.presentHeading, &state.presentReading};
    case Reading::Action:
        return {&state.actionHeading, &state.actionReading};
    case Reading::Future:
        break;
    }
    // Future leaves the switch for this return, so every path yields a row.
    return {&state.futureHeading, &state.futureReading};
}

} // namespace

QString dateLine(const QDate &date, const QLocale &locale)
{
    return QStringLiteral(" DATE ") + locale.toString(date, QLocale::ShortFormat);
}

void analyse(DisplayState &state, const Catalogue &catalogue, const QDate &today,
             const QLocale &locale)
{
    // Each step stands by itself; a later one may overwrite what an earlier one wrote.
    // Each stone's heading, and its face's reading, go to the row of the reading its place
    // gives.
    for (Position position : AllPositions) {
        const BlackboardRow row = blackboardRow(state, readingAt(position));
        *row.heading = readingHeading(position);
        // A picture that is no face's own object, such as a start picture or null, leaves the
        // row's earlier reading standing.
        if (const auto face = catalogue.faceOf(state.stone(position).picture))
            *row.reading = readingText(*face, position);
    }

    // Comes after the loop because it replaces the readings written there; the headings stay. The
    // emptied odds make this condition hold again at the next analysis unless something fills them
    // first.
    if (state.stone(Position::Centre).picture == catalogue.faceDownPicture() ||
        state.odds.isEmpty()) {
        state.odds.clear();
        state.opening = QStringLiteral("THE ANALYSIS WILL INDICATE WHAT APPEARS TO BE HAPPENING");
        state.presentReading = Texts::NoReading;
        state.actionReading = QStringLiteral("ACTION TO BE TAKEN AND WHAT MAY HAPPEN");
        state.futureReading = QStringLiteral(". CHOOSE AN ISSUE AND CLICK THE CAST BUTTON.");
        state.message = QStringLiteral("YOU MUST CAST THE RUNES BEFORE ANY ANALYSIS CAN BE DONE.");
    }

    if (state.stateMarker == QLatin1String("2")) {
        state.opening = spreadShows();
        state.message = Texts::AnalysisComplete;
    }

    const QString todayLine = dateLine(today, locale);
    const std::array<std::pair<QString, QString>, 5> openings{{
        {Ratings::Good, spreadShows()},
        {Ratings::VeryGood, QStringLiteral("THIS RUNE SPREAD APPEARS TO SAY THAT")},
        {Ratings::Blank, spreadShows()},
        {todayLine, QStringLiteral("THIS RUNE SPREAD APPEARS TO INDICATE THAT")},
        {Ratings::Brilliant, QStringLiteral("THIS RUNE CAST APPEARS TO SHOW THAT")},
    }};
    // There is no break, so if two entries held the same title the later one would win. A repeated
    // analysis on the same day finds the date line the first one left in the title and takes the
    // INDICATE wording.
    for (const auto &[title, opening] : openings) {
        if (state.title == title) {
            state.opening = opening;
            state.message = Texts::AnalysisComplete;
        }
    }

    state.title = todayLine;
    state.assessedSubject = state.subject;
    state.subject.clear();
}
