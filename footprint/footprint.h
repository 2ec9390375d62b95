#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QSize>

// Every measure of the program's memory and start-up that rests on how the C library or Qt
// behaves inside, beyond what they promise, is here, so that an upgrade of either is checked
// in one place. Each has a test whose failure names the behaviour it relies on. This is the
// lowest layer: it includes nothing of the program's own. Measures 1 and 2 are glibc's and
// Linux's, and do nothing on Windows (GlibcMeasures); the others are Qt's, and hold there too.
//
// 1. The C library's threshold for large blocks is held where it starts (atStart()).
//    Relies on: glibc's malloc raising, when left alone, the size above which it maps a block
//    on its own to the size of the largest such block freed (the splash picture). From then
//    on a closed window's pictures and buffer come from the heap and stay resident after
//    they are freed; with the threshold held they go back to the system.
//    Test: tests/footprint/tst_footprint (largeBlocksGoBackToTheSystem).
//
// 2. The pages of an unpacked resource are given back once it is read (releasePages()).
//    Relies on: Qt's resource compiler keeping a resource stored with --no-compress as it is,
//    in the program's read-only data, where QResource::data() points; and on Linux dropping
//    such clean pages of a file mapping on madvise(MADV_DONTNEED), to read them again from
//    the file should they be touched again. Used for the splash picture when the splash ends.
//    Test: tests/shell/tst_pictureslifetime (splashPicture).
//
// 3. The splash picture is stored as the screen's own pixels and shown where it lies
//    (footprint/rawpicture.h, made by the build's tool tools/rawpicture.cpp).
//    Relies on: Qt's resource compiler keeping an unpacked resource in place (as in 2), and
//    on Qt's raster engine drawing 32-bit pixels as a plain copy: the splash shows without
//    decoding a bitmap or converting its palette as it paints.
//    Test: tests/footprint/tst_footprint (unpackedPicturesShowInPlace).
//
// 4. Tall fills are painted in bands of rows (inBands()).
//    Relies on: Qt's raster engine spreading a fill of more than some 95 rows that is no
//    plain copy or plain colour (a palette picture's pixels, a pattern brush) over its pool of
//    threads, which it starts for that: one a processor core, each keeping a stack and a
//    heap of its own for the rest of the run. In bands of 64 rows the painting thread fills
//    each one itself, every pixel as before.
//    Test: tests/shell/tst_paintbands.
//
// 5. A rectangle's border is filled rather than drawn with a wide pen (drawBorder()).
//    Relies on: Qt's raster engine taking a pen wider than one pixel through its path
//    stroker, whose buffers and trigonometry stay in memory for the program's life; and on the
//    pixels of such a pen, which the filled border repeats exactly.
//    Test: tests/shell/tst_shapeborders.
namespace Footprint {

// Whether measures 1 and 2 act in this build: only on glibc, whose malloc and mappings they
// are made for.
#if defined(__GLIBC__)
inline constexpr bool GlibcMeasures = true;
#else
inline constexpr bool GlibcMeasures = false;
#endif

// Called once, first thing in main().
void atStart();

// Gives back to the system the memory pages that lie wholly inside `size` bytes at `bytes`,
// which must be read-only data of the program's own file (an unpacked resource): nothing is
// lost, read again they come back from the file.
void releasePages(const void *bytes, qsizetype size);

// Calls fill(band) for bands of `area`, top to bottom, that together cover it once. Under a
// scaling transform (high dpi) the bands' edges would not fall on device rows: there the area
// is filled whole.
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

// Draws the border that a pen of `style` (Qt::SolidLine or Qt::DotLine), `width` and `colour`
// draws inside a rectangle of `size` at the painter's origin, with the very same pixels.
void drawBorder(QPainter &painter, QSize size, Qt::PenStyle style, const QColor &colour, int width);

} // namespace Footprint
