#include "reading/analysis.h"

#include "casting/odds.h"
#include "reading/interpretations.h"

namespace {

const QString SpreadShows = QStringLiteral("THIS RUNE SPREAD APPEARS TO SHOW THAT");

QString &readingField(DisplayState &state, Position position)
{
    switch (position) {
    case Position::Left:
        return state.futureReading;
    case Position::Centre:
        return state.actionReading;
    case Position::Right:
        break;
    }
    return state.presentReading;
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
    state.presentHeading = QStringLiteral("CURRENTLY");
    state.actionHeading = QStringLiteral("THE RUNES SUGGEST");
    state.futureHeading = Texts::FutureHeading;

    for (Position position : AllPositions) {
        if (const auto face = catalogue.faceOf(state.stone(position).picture))
            readingField(state, position) = readingText(*face, position);
    }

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
        state.opening = SpreadShows;
        state.message = Texts::AnalysisComplete;
    }

    const QString todayLine = dateLine(today, locale);
    const std::array<std::pair<QString, QString>, 5> openings{{
        {Ratings::Good, SpreadShows},
        {Ratings::VeryGood, QStringLiteral("THIS RUNE SPREAD APPEARS TO SAY THAT")},
        {Ratings::Blank, SpreadShows},
        {todayLine, QStringLiteral("THIS RUNE SPREAD APPEARS TO INDICATE THAT")},
        {Ratings::Brilliant, QStringLiteral("THIS RUNE CAST APPEARS TO SHOW THAT")},
    }};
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
