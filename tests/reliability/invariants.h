#pragma once

// The program's invariants, which the monkey checks after every action (and, more
// leniently, while a command waits for an answer): every information window exists at
// most once; no message box is left open; no two stones show the same face, each stone
// shows the picture it holds, at the place it holds, within its area (or where it lay at
// start-up until the first cast); the title line holds a text that a command writes; the
// state marker is "Label7", "1" or "2"; the odds line is empty or "N : 1"; the subject box
// shows the subject the state holds; there is one main window. When the program has
// ended, none of its windows is left.

#include "core/positions.h"

#include <QString>

#include <set>

class Catalogue;
class Clock;
class ProgramRun;
class Runcstfrm;

class Invariants
{
public:
    Invariants(const Catalogue &catalogue, const Clock &clock);

    // A new run of the program starts: no cast is seen in it yet.
    void programStarts() { m_castSeen = false; }

    // The first invariant that the program's windows break, or an empty text. `nested`:
    // a command waits for an answer, so a window closed just before may still wait for
    // its deletion and a message box may be open.
    QString broken(const ProgramRun *program, bool nested);

    // After the program ended: the windows of it that are left, or an empty text.
    static QString leftOverWindows();

private:
    // Each check gives what it finds broken, or an empty text.
    static QString informationWindowTwice(bool nested);
    static QString messageBoxLeftOpen();
    QString stonesBroken(const Runcstfrm &mat);
    QString stoneBroken(const Runcstfrm &mat, Position position, std::set<int> &faces) const;
    QString titleUnwritten(const Runcstfrm &mat) const;
    static QString markerBroken(const Runcstfrm &mat);
    static QString oddsBroken(const Runcstfrm &mat);
    static QString subjectUnshown(const Runcstfrm &mat);
    static QString mainWindowsBroken();

    const Catalogue &m_catalogue;
    const Clock &m_clock;
    bool m_castSeen = false; // in this run of the program
};
