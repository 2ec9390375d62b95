#pragma once

#include <QString>

// One line of the printed reading: its text and the font size it is printed at.
struct PrintedLine
{
    QString text;
    int pointSize = 12;

    bool operator==(const PrintedLine &) const = default;
};
