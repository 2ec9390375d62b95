#include "printing/printrefusal.h"

#include "core/displaystate.h"
#include "reading/analysis.h"

PrintRefusal printRefusal(const DisplayState &state)
{
    // Every analysis writes the future heading; the cast and clearing empty it.
    if (state.futureHeading.isEmpty())
        return PrintRefusal::NothingToPrint;
    // The analysis writes this into the present reading exactly when no spread lay on the mat.
    if (state.presentReading == Texts::NoReading)
        return PrintRefusal::GuidanceStands;
    return PrintRefusal::None;
}
