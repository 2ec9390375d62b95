/*
 * Paints a stone in layers, shadow, then rimmed body, then grains, and leaves the painter's pen
 * and brush changed. The order of draws from the generator fixes the picture, and an oval takes
 * none for its outline.
 */
#include "speckledstone.h"

#include <QPolygonF>

#include <cmath>
#include <numbers>

void paintSpeckledStone(QPainter &painter, const SpeckledStone &stone, Lcg &random)
{
    const QPointF centre = stone.centre;
    const double rx = stone.radii.width();
    const double ry = stone.radii.height();
    QPolygonF outline;
    for (int i = 0; i < stone.corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / stone.corners;
        // One factor scales both radii, so a corner moves along its own ray: a wobble of 0.2 keeps
        // it within 0.9 to 1.1.
        const double wobble = 1.0 + (random.next() - 0.5) * stone.wobble;
        outline << QPointF(centre.x() + rx * wobble * std::cos(angle),
                           centre.y() + ry * wobble * std::sin(angle));
    }
    // An oval has an empty outline here, so it casts no shadow even with a valid colour.
    if (stone.shadow.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(stone.shadow);
        painter.drawPolygon(outline.translated(stone.shadowOffset));
    }
    painter.setPen(stone.rim);
    painter.setBrush(stone.body);
    if (stone.corners > 0)
        painter.drawPolygon(outline);
    else
        painter.drawEllipse(centre, rx, ry);

    const double gx = stone.grainRadii.width();
    const double gy = stone.grainRadii.height();
    for (int i = 0; i < stone.grains; ++i) {
        const double angle = 2 * std::numbers::pi * random.next();
        // The square root evens the spread by area: a draw of 0.25 lands at half the reach,
        // leaving a quarter of the grains inside that quarter of the area.
        const double reach = std::sqrt(random.next()) * stone.grainReach;
        const bool third = i % 3 == 0 && stone.thirdGrain.isValid();
        painter.setPen(QPen(third ? stone.thirdGrain : stone.grain, 1));
        painter.drawPoint(QPointF(centre.x() + gx * reach * std::cos(angle),
                                  centre.y() + gy * reach * std::sin(angle)));
    }
}
