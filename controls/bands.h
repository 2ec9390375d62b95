#pragma once

#include <QPainter>
#include <QRect>

// Calls fill(band) for bands of `area`, top to bottom, that together cover it once.
//
// Qt's raster engine spreads a fill of more than some 95 rows that it cannot do as a plain
// copy or a plain colour (a palette picture's pixels, a pattern brush) over a pool of threads,
// which it starts for it: one for each processor core, each keeping a stack and a heap of its
// own for the rest of the run. In bands of 64 rows the painting thread fills each one itself,
// every pixel as before. Under a scaling transform (high dpi) the bands' edges would not fall
// on device rows: there the area is filled whole.
template <typename Fill> void inBands(const QPainter &painter, const QRect &area, Fill fill)
{
    constexpr int Band = 64;
    if (painter.deviceTransform().type() > QTransform::TxTranslate || area.height() <= Band) {
        fill(area);
        return;
    }
    for (int top = area.top(); top <= area.bottom(); top += Band)
        fill(QRect(area.left(), top, area.width(), qMin(Band, area.bottom() + 1 - top)));
}
