#pragma once

// The main window's fields are the program's whole state. They are held here as one
// plain value; the commands (cast, name a stone, analyse, clear, the printed page)
// are plain functions on it, and the window only shows it.
//
//   user event -> Runcstfrm handler -> command(DisplayState&) -> Runcstfrm::render()

#include "core/texts.h"
#include "runes/catalogue.h"

#include <QPoint>
#include <QString>

#include <array>

struct Stone
{
    const QImage *picture = nullptr; // one of the catalogue's pictures, by identity
    QPoint place;                    // left and top edge, in twips
    bool operator==(const Stone &) const = default;
};

struct DisplayState
{
    QString title;           // Label1
    QString message;         // Label4
    QString opening;         // Text2
    QString presentHeading;  // Text3
    QString presentReading;  // Text5
    QString actionHeading;   // Text6
    QString actionReading;   // Text7
    QString futureHeading;   // Text8
    QString futureReading;   // Text9
    QString odds;            // Label3
    QString subject;         // Text10
    QString assessedSubject; // Label6, never shown
    QString stateMarker;     // Label7, never shown
    std::array<Stone, 3> stones;
    bool iconBarShown = false; // the icon bar's cover (Shape10) lifted, the icons seen

    Stone &stone(Position position) { return stones[static_cast<std::size_t>(position)]; }
    const Stone &stone(Position position) const
    {
        return stones[static_cast<std::size_t>(position)];
    }

    bool operator==(const DisplayState &) const = default;

    static DisplayState startUp(const Catalogue &catalogue);
};

// CLEAR: empties the display and turns the stones face down where they lie.
void clearDisplay(DisplayState &state, const Catalogue &catalogue);
