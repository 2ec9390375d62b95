#pragma once

struct DisplayState;

// Why the print command refuses to print, if it does.
enum class PrintRefusal {
    None,           // a reading stands on the blackboard: print it
    NothingToPrint, // no analysis since start-up, the last cast or clearing
    GuidanceStands, // the last analysis found no spread and wrote the guidance
};

// The first refusal that applies to the state, in the order the command checks them.
PrintRefusal printRefusal(const DisplayState &state);
