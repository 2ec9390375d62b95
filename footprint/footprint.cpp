#include "footprint/footprint.h"

#include <algorithm>
#include <array>
#include <cmath>

// Measures 1 and 2 lean on glibc's malloc and on Linux's mappings; elsewhere (Windows, with
// its own heap and mappings) they do nothing, and the program is only as small as it is.
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Footprint {

void atStart()
{
#if defined(__GLIBC__)
    // glibc's own starting value, held: see 1 in the header.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void releasePages(const void *bytes, qsizetype size)
{
#if defined(__GLIBC__)
    if (!bytes || size <= 0)
        return;
    // Only the pages that hold nothing but these bytes.
    const auto pageSize = quintptr(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<quintptr>(bytes);
    const quintptr first = (begin + pageSize - 1) & ~(pageSize - 1);
    const quintptr end = (begin + quintptr(size)) & ~(pageSize - 1);
    if (end <= first)
        return;
    // Reached from the bytes' own pointer, not made from a number, so the compiler still knows
    // what it points into.
    auto *start = const_cast<char *>(static_cast<const char *>(bytes)) + (first - begin);
    ::madvise(start, end - first, MADV_DONTNEED);
#else
    Q_UNUSED(bytes);
    Q_UNUSED(size);
#endif
}

namespace {

// The pen's pixels with a pen as wide as the border, inside the rectangle: for a border that
// leaves no inside, and for a thin dotted one, which Qt draws by a pattern of its own at one
// pixel, not by the stroker.
void drawWithPen(QPainter &painter, QSize size, Qt::PenStyle style, const QColor &colour, int width)
{
    painter.save();
    painter.setPen(QPen(colour, width, style, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal half = width / 2.0;
    painter.drawRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(half, half, -half, -half));
    painter.restore();
}

void fillSolid(QPainter &painter, QSize size, const QColor &colour, int w)
{
    const int width = size.width(), height = size.height();
    painter.fillRect(QRect(0, 0, width, w), colour);
    painter.fillRect(QRect(0, height - w, width, w), colour);
    painter.fillRect(QRect(0, w, w, height - 2 * w), colour);
    painter.fillRect(QRect(width - w, w, w, height - 2 * w), colour);
}

void fillDotted(QPainter &painter, QSize size, const QColor &colour, int penWidth)
{
    // The pen's dots: along the border's centre line, clockwise from its top-left corner,
    // a square as long as the pen is wide every three widths, the pattern running on
    // round the corners and ending, cut short, where the line closes. A dot that turns a
    // corner is mitred: the square outside the corner is filled too.
    const qreal w = penWidth;
    const qreal half = w / 2.0;
    const qreal width = size.width(), height = size.height();
    const std::array<QPointF, 5> corners{QPointF(half, half), QPointF(width - half, half),
                                         QPointF(width - half, height - half),
                                         QPointF(half, height - half), QPointF(half, half)};
    const std::array<QPointF, 3> outerCorners{QPointF(width, 0), QPointF(width, height),
                                              QPointF(0, height)};
    const qreal dot = w, period = 3 * w;
    qreal sideStart = 0; // how far along the line this side starts
    for (std::size_t side = 0; side < 4; ++side) {
        const QPointF from = corners[side], to = corners[side + 1];
        const qreal length = std::abs(to.x() - from.x()) + std::abs(to.y() - from.y());
        const QPointF direction = (to - from) / length;
        // Half the pen's width either side of the line.
        const QPointF across = direction.y() == 0 ? QPointF(0, half) : QPointF(half, 0);
        const qreal sideEnd = sideStart + length;
        for (qreal dotStart = std::floor(sideStart / period) * period; dotStart < sideEnd;
             dotStart += period) {
            const qreal dotEnd = dotStart + dot;
            const qreal begin = std::max(dotStart, sideStart) - sideStart;
            const qreal end = std::min(dotEnd, sideEnd) - sideStart;
            if (end <= begin)
                continue;
            const QPointF a = from + direction * begin, b = from + direction * end;
            painter.fillRect(QRectF(a - across, b + across).normalized(), colour);
            if (dotEnd > sideEnd && side < 3)
                painter.fillRect(QRectF(to, outerCorners[side]).normalized(), colour);
        }
        sideStart = sideEnd;
    }
}

} // namespace

void drawBorder(QPainter &painter, QSize size, Qt::PenStyle style, const QColor &colour, int width)
{
    if (width <= 0)
        return;
    const bool inside = 2 * width < size.width() && 2 * width < size.height();
    if (inside && style == Qt::SolidLine)
        fillSolid(painter, size, colour, width);
    else if (inside && style == Qt::DotLine && width >= 2)
        fillDotted(painter, size, colour, width);
    else
        drawWithPen(painter, size, style, colour, width);
}

} // namespace Footprint
