#pragma once

#include "lcg.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QSizeF>

// A rune stone as the pictures show it, seen from above: a body within a rim, with a
// few grains speckled over it, all from one generator so that a stone comes out the
// same on every run. The face pictures, the program's icon and the Futhark chart draw
// their stones here; each paints its letter on top.
struct SpeckledStone
{
    QPointF centre;
    // Half the width and height of the outline, to the middle of its rim.
    QSizeF radii;
    // The outline: a smooth oval when 0, else a polygon of this many corners whose radius
    // wanders by up to `wobble` / 2 of itself either way, a fresh number at each corner.
    int corners = 0;
    double wobble = 0;
    QPen rim;
    QColor body;
    // A shadow of a rough outline, offset down and right, under the stone; none when
    // invalid.
    QColor shadow;
    QPointF shadowOffset;
    // The grains: single pixels strewn evenly over the oval of `grainRadii` about the
    // centre, shrunk to `grainReach` of its size; each takes an angle, then a distance.
    // Every third grain, from the first, takes `thirdGrain` when it is valid.
    int grains = 0;
    QSizeF grainRadii;
    double grainReach = 1;
    QColor grain;
    QColor thirdGrain;
};

// Paints the stone, drawing its numbers from `random`: first the corners, then the
// grains.
void paintSpeckledStone(QPainter &painter, const SpeckledStone &stone, Lcg &random);
