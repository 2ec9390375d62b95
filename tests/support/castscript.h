#pragma once

#include "runes/facetable.h"
#include "support/fakes.h"

#include <QtGlobal>

#include <array>
#include <initializer_list>

// The numbers of one whole cast from its draw numbers: the odds number r, one draw attempt
// with three uprights and the inverted candidate, the selector (1 to 3: the candidate takes
// that place; 4 to 8: none), and the six place numbers.
inline QList<float> castScript(float oddsR, int left, int centre, int right, int candidate,
                               int selector, float place = 0.5f)
{
    return {oddsR,
            numberFor(left, 25, 1),
            numberFor(centre, 25, 1),
            numberFor(right, 25, 1),
            numberFor(candidate, 16, 26),
            numberFor(selector, 8, 1),
            place,
            place,
            place,
            place,
            place,
            place};
}

// The three faces a cast lays, named as the face table names them ("FEHU", "EHWAS INVERTED",
// "THE BLANK RUNE"). At most one of them is inverted.
struct Laying
{
    const char *left;
    const char *centre;
    const char *right;
    // An inverted face takes the place of an upright the draw turned up first, which nobody
    // sees. Unless named here it is IHWAS, or JAERA where IHWAS lies: runes without an
    // inverted face, so they never move the candidate.
    const char *turnedFrom = nullptr;
};

// The face called `name`; a name the face table lacks stops the test program.
inline int faceNamed(const char *name)
{
    for (int face = 1; face <= FaceCount; ++face) {
        if (faceName(face) == QLatin1String(name))
            return face;
    }
    qFatal("no face is called %s", name);
}

// The numbers of one whole cast that lays `laying`, at odds number r `oddsR`, each stone at
// the place number `place` of its area:
//
//   castLaying(0.5f, {"GEBO", "EHWAS INVERTED", "JAERA"})
inline QList<float> castLaying(float oddsR, const Laying &laying, float place = 0.5f)
{
    const std::array<int, 3> faces{faceNamed(laying.left), faceNamed(laying.centre),
                                   faceNamed(laying.right)};
    std::array<int, 3> uprights = faces;
    int selector = 5; // no inverted face: the candidate is drawn and discarded
    int candidate = 0;
    for (int at = 0; at < 3; ++at) {
        if (faceKind(faces[at]) == FaceKind::Upright)
            continue;
        if (candidate != 0)
            qFatal("a cast lays at most one inverted face");
        candidate = faces[at];
        selector = at + 1;
    }
    const auto lies = [&uprights](int face) {
        return uprights[0] == face || uprights[1] == face || uprights[2] == face;
    };
    if (candidate != 0) {
        const int turned = laying.turnedFrom          ? faceNamed(laying.turnedFrom)
                           : lies(faceNamed("IHWAS")) ? faceNamed("JAERA")
                                                      : faceNamed("IHWAS");
        uprights[selector - 1] = turned;
    } else {
        // A candidate whose rune does not lie, so the clash pass leaves it as it is.
        for (const char *inverted :
             {"FEHU INVERTED", "EOLGIZ INVERTED", "EHWAS INVERTED", "KAUNAZ INVERTED"}) {
            candidate = faceNamed(inverted);
            if (!lies(*facePartner(candidate)))
                break;
        }
    }
    if (uprights[0] == uprights[1] || uprights[1] == uprights[2] || uprights[0] == uprights[2])
        qFatal("a draw turns up three different uprights");
    if (faceKind(uprights[0]) != FaceKind::Upright || faceKind(uprights[1]) != FaceKind::Upright ||
        faceKind(uprights[2]) != FaceKind::Upright)
        qFatal("an inverted face is turned from an upright one");
    if (selector <= 3 && lies(*facePartner(candidate)))
        qFatal("%s cannot be laid beside its own upright rune", qPrintable(faceName(candidate)));
    return castScript(oddsR, uprights[0], uprights[1], uprights[2], candidate, selector, place);
}
