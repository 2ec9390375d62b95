/*
 * Holds the rune letters as a fixed table of straight strokes. Each letter is written as one or
 * more runs of points: polyline() turns a run into connected segments, and join() gathers several
 * runs into one list, so a letter can have parts that do not touch. The table is built on the
 * first call and shared by every later one.
 */
#include "runeglyphs.h"

#include <QPointF>

namespace {

// A run of n points gives n - 1 segments, each starting where the one before ended: {1, 2.4},
// {3.2, 4}, {1, 5.6} gives two. An empty run or a single point gives none, and a closed shape has
// to repeat its first point at the end, as ingwaz does.
Strokes polyline(std::initializer_list<QPointF> points)
{
    Strokes strokes;
    const QPointF *previous = nullptr;
    for (const QPointF &point : points) {
        if (previous)
            strokes.emplace_back(*previous, point);
        // Points into the caller's list, whose array outlives this loop.
        previous = &point;
    }
    return strokes;
}

// Keeps the parts in the order given and adds no stroke between the end of one and the start of
// the next.
Strokes join(std::initializer_list<Strokes> parts)
{
    Strokes all;
    for (const Strokes &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

// The rune painter looks letters up with at(), which throws for a missing key, so each glyph that
// the face table names needs an entry here. The reference stays good until the program's static
// objects are destroyed.
const std::map<char32_t, Strokes> &glyphStrokes()
{
    // Where a letter sits in its box matters, because the painter turns it about the middle, (2,
    // 4): a half turn takes {1, 0} to {3, 8}. On a stone, x becomes 20 + 6x and y becomes 19 +
    // 6.5y, so that middle falls on the stone's centre, (32, 45), and the foot of a stave at {1,
    // 8} on (26, 71).
    static const std::map<char32_t, Strokes> glyphs{
        // fehu: a stave with two branches rising to the right
        {U'\u16A0', join({polyline({{1, 0}, {1, 8}}), polyline({{1, 3}, {3.2, 0.8}}),
                          polyline({{1, 5.6}, {3.2, 3.4}})})},
        // uruz
        {U'\u16A2', polyline({{0.6, 8}, {0.6, 0}, {3.4, 2.4}, {3.4, 8}})},
        // thurisaz
        {U'\u16A6', join({polyline({{1, 0}, {1, 8}}), polyline({{1, 2.4}, {3.2, 4}, {1, 5.6}})})},
        // ansuz: two branches falling to the right
        {U'\u16A8', join({polyline({{1, 0}, {1, 8}}), polyline({{1, 0.6}, {3.2, 2.8}}),
                          polyline({{1, 3.2}, {3.2, 5.4}})})},
        // raido
        {U'\u16B1',
         join({polyline({{1, 0}, {1, 8}}), polyline({{1, 0.2}, {3.2, 2}, {1, 3.8}, {3.3, 8}})})},
        // kaunaz: opens to the right
        {U'\u16B2', polyline({{3.2, 1.2}, {0.8, 4}, {3.2, 6.8}})},
        // gebo
        {U'\u16B7', join({polyline({{0.4, 1}, {3.6, 7}}), polyline({{3.6, 1}, {0.4, 7}})})},
        // wunjo: the flag at the top right
        {U'\u16B9', join({polyline({{1, 0}, {1, 8}}), polyline({{1, 0.2}, {3.2, 1.9}, {1, 3.6}})})},
        // hagalaz
        {U'\u16BA', join({polyline({{0.5, 0}, {0.5, 8}}), polyline({{3.5, 0}, {3.5, 8}}),
                          polyline({{0.5, 2.6}, {3.5, 5.4}})})},
        // naudiz: the cross stroke falls from left to right
        {U'\u16BE', join({polyline({{2, 0}, {2, 8}}), polyline({{0.6, 2.6}, {3.4, 5.4}})})},
        // isa
        {U'\u16C1', polyline({{2, 0}, {2, 8}})},
        // jera
        {U'\u16C3', join({polyline({{1.8, 1.2}, {0.3, 3.2}, {1.8, 5.2}}),
                          polyline({{2.2, 2.8}, {3.7, 4.8}, {2.2, 6.8}})})},
        // eihwaz
        {U'\u16C7', join({polyline({{2, 0}, {2, 8}}), polyline({{2, 0.2}, {3.4, 1.6}}),
                          polyline({{2, 7.8}, {0.6, 6.4}})})},
        // perth
        {U'\u16C8',
         join({polyline({{0.6, 0}, {0.6, 8}}), polyline({{0.6, 0.2}, {3.4, 2.2}, {3.4, 3.2}}),
               polyline({{0.6, 7.8}, {3.4, 5.8}, {3.4, 4.8}})})},
        // algiz
        {U'\u16C9', join({polyline({{2, 0}, {2, 8}}), polyline({{0.4, 0.8}, {2, 3}, {3.6, 0.8}})})},
        // sowilo
        {U'\u16CA', polyline({{3.2, 0.4}, {0.8, 3}, {3.2, 5}, {0.8, 7.6}})},
        // tiwaz
        {U'\u16CF', join({polyline({{2, 0}, {2, 8}}), polyline({{0.3, 2}, {2, 0.1}, {3.7, 2}})})},
        // berkano
        {U'\u16D2', join({polyline({{0.8, 0}, {0.8, 8}}),
                          polyline({{0.8, 0.1}, {3.2, 2}, {0.8, 4}, {3.2, 6}, {0.8, 7.9}})})},
        // ehwaz
        {U'\u16D6', join({polyline({{0.5, 8}, {0.5, 0.4}, {2, 2.6}, {3.5, 0.4}, {3.5, 8}})})},
        // mannaz
        {U'\u16D7', join({polyline({{0.5, 0}, {0.5, 8}}), polyline({{3.5, 0}, {3.5, 8}}),
                          polyline({{0.5, 0.3}, {3.5, 3.5}}), polyline({{3.5, 0.3}, {0.5, 3.5}})})},
        // laguz
        {U'\u16DA', join({polyline({{1.2, 0}, {1.2, 8}}), polyline({{1.2, 0.1}, {3.2, 2.2}})})},
        // ingwaz
        {U'\u16DD', polyline({{2, 1}, {3.6, 4}, {2, 7}, {0.4, 4}, {2, 1}})},
        // dagaz
        {U'\u16DE', join({polyline({{0.4, 1}, {0.4, 7}}), polyline({{3.6, 1}, {3.6, 7}}),
                          polyline({{0.4, 1}, {3.6, 7}}), polyline({{3.6, 1}, {0.4, 7}})})},
        // othala
        {U'\u16DF', join({polyline({{2, 0.4}, {3.5, 3}, {0.4, 7.8}}),
                          polyline({{2, 0.4}, {0.5, 3}, {3.6, 7.8}})})},
    };
    return glyphs;
}
