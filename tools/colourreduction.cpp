/*
 * Reduces a picture to an indexed one with a small colour table. The distinct colours are counted,
 * medianCut splits them into boxes whose means form a first palette, and refine moves those means
 * towards the pixels they stand for. Each pixel then gets the index of its nearest palette colour,
 * without dithering. Ties and orderings are settled by the colours themselves, so equal input
 * gives equal output.
 */
#include "colourreduction.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <vector>

namespace {

// One distinct colour and the number of pixels that have it.
struct Entry
{
    std::array<int, 3> rgb;
    qint64 count;
};

// Red, green and blue weighed roughly as the eye weighs them.
constexpr std::array<qint64, 3> Weight{3, 4, 2};

// Squared and weighted, good only for comparing: a difference of 10 counts 300 in red, 400 in
// green and 200 in blue.
qint64 distance(const std::array<int, 3> &a, const std::array<int, 3> &b)
{
    qint64 sum = 0;
    for (int c = 0; c < 3; ++c)
        sum += Weight[c] * qint64(a[c] - b[c]) * (a[c] - b[c]);
    return sum;
}

// The range must not be empty, as the pixel count is the divisor. Half of it is added first to
// round to nearest: 10 three times and 20 once give (50 + 2) / 4 = 13.
std::array<int, 3> mean(const std::vector<Entry> &entries, std::size_t begin, std::size_t end)
{
    std::array<qint64, 3> sum{};
    qint64 count = 0;
    for (std::size_t i = begin; i < end; ++i) {
        for (int c = 0; c < 3; ++c)
            sum[c] += entries[i].rgb[c] * entries[i].count;
        count += entries[i].count;
    }
    std::array<int, 3> result{};
    for (int c = 0; c < 3; ++c)
        result[c] = int((sum[c] + count / 2) / count);
    return result;
}

// A half-open range of the entries. Boxes never overlap, so sorting within one leaves the others
// intact.
struct Box
{
    std::size_t begin;
    std::size_t end;
    int channel = 0;
    int range = 0;
};

void measure(Box &box, const std::vector<Entry> &entries)
{
    box.range = 0;
    for (int c = 0; c < 3; ++c) {
        int low = 255;
        int high = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            low = std::min(low, entries[i].rgb[c]);
            high = std::max(high, entries[i].rgb[c]);
        }
        // The weights influence which channel is cut: a spread of 25 in green (100) beats 30 in
        // red (90).
        const int weighed = int((high - low) * Weight[c]);
        if (weighed > box.range) {
            box.range = weighed;
            box.channel = c;
        }
    }
}

// Cuts the colour space into boxes of similar colours until there are enough of
// them; the widest box is cut first, so a small patch of a colour unlike the rest
// keeps an entry of its own.
std::vector<std::array<int, 3>> medianCut(std::vector<Entry> &entries, int wanted)
{
    std::vector<Box> boxes{{0, entries.size()}};
    measure(boxes.front(), entries);
    while (int(boxes.size()) < wanted) {
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
            return a.range < b.range;
        });
        // The widest box holds a single colour, so all do, and the palette stays shorter than
        // wanted. Past this check the box has at least two entries to divide.
        if (widest->range == 0)
            break;
        const int channel = widest->channel;
        std::sort(entries.begin() + qsizetype(widest->begin),
                  entries.begin() + qsizetype(widest->end),
                  [channel](const Entry &a, const Entry &b) {
                      if (a.rgb[channel] != b.rgb[channel])
                          return a.rgb[channel] < b.rgb[channel];
                      // Equal channel values fall back on the whole colour; std::sort is not
                      // stable and would otherwise leave their order open.
                      return a.rgb < b.rgb;
                  });
        qint64 total = 0;
        for (std::size_t i = widest->begin; i < widest->end; ++i)
            total += entries[i].count;
        // The cut falls where the lower part reaches half the pixels, not half the colours, but
        // each side keeps at least one entry. Counts 5, 1, 1 cut after the first; 1, 1, 6 cut
        // before the last.
        std::size_t cut = widest->begin + 1;
        qint64 below = entries[widest->begin].count;
        while (cut < widest->end - 1 && below * 2 < total)
            below += entries[cut++].count;
        Box upper{cut, widest->end};
        widest->end = cut;
        measure(*widest, entries);
        measure(upper, entries);
        // Comes last because growing the vector invalidates widest.
        boxes.push_back(upper);
    }
    std::vector<std::array<int, 3>> palette;
    for (const Box &box : boxes)
        palette.push_back(mean(entries, box.begin, box.end));
    return palette;
}

std::size_t nearest(const std::vector<std::array<int, 3>> &palette, const std::array<int, 3> &rgb)
{
    std::size_t best = 0;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const qint64 d = distance(palette[i], rgb);
        // Strictly less, so the lower index wins a tie.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Each round assigns every colour to its nearest palette entry, then moves each entry to the mean
// of its colours. The sums are kept apart, so a whole round measures against the same palette.
void refine(std::vector<std::array<int, 3>> &palette, const std::vector<Entry> &entries)
{
    for (int round = 0; round < 6; ++round) {
        std::vector<std::array<qint64, 4>> sums(palette.size(), {0, 0, 0, 0});
        for (const Entry &entry : entries) {
            auto &sum = sums[nearest(palette, entry.rgb)];
            for (int c = 0; c < 3; ++c)
                sum[c] += entry.rgb[c] * entry.count;
            sum[3] += entry.count;
        }
        for (std::size_t i = 0; i < palette.size(); ++i) {
            // An entry that attracted no colour stays as it is; its mean would divide by zero.
            if (sums[i][3] == 0)
                continue;
            for (int c = 0; c < 3; ++c)
                palette[i][c] = int((sums[i][c] + sums[i][3] / 2) / sums[i][3]);
        }
    }
}

// Without a transparent entry every pixel counts as opaque, whatever its alpha.
bool opaque(QRgb pixel, bool transparentEntry)
{
    return !transparentEntry || qAlpha(pixel) >= 128;
}

std::array<int, 3> channels(QRgb pixel)
{
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

} // namespace

QImage reduceColours(const QImage &picture, int colours, bool transparentEntry)
{
    // Colours of half-transparent pixels count at full strength.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    // The map's sorted keys also give the entries a fixed order.
    std::map<QRgb, qint64> histogram;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (const QRgb pixel = source.pixel(x, y); opaque(pixel, transparentEntry))
                ++histogram[pixel | 0xff000000u];

    std::vector<Entry> entries;
    for (const auto &[pixel, count] : histogram)
        entries.push_back({channels(pixel), count});
    // Index 0 is reserved for transparency, so palette colour 0 becomes table index 1.
    const int first = transparentEntry ? 1 : 0;
    std::vector<std::array<int, 3>> palette;
    if (!entries.empty()) {
        palette = medianCut(entries, colours - first);
        refine(palette, entries);
    }

    QList<QRgb> table;
    if (transparentEntry)
        table << qRgba(0, 0, 0, 0);
    for (const auto &rgb : palette)
        table << qRgb(rgb[0], rgb[1], rgb[2]);
    // A picture with few colours still gets a table of the requested length, filled up with black.
    while (table.size() < colours)
        table << qRgb(0, 0, 0);

    QImage indexed(source.size(), QImage::Format_Indexed8);
    // Clears the padding at the end of each line too (fill() leaves it), which the BMP writer
    // copies into the file: left as allocated, it could make the pictures differ between runs.
    std::memset(indexed.bits(), 0, std::size_t(indexed.sizeInBytes()));
    indexed.setColorTable(table);
    // Remembers the index found for each colour, so the palette is searched once per distinct
    // colour rather than per pixel.
    std::map<QRgb, uint> chosen;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = source.pixel(x, y);
            if (!opaque(pixel, transparentEntry)) {
                indexed.setPixel(x, y, 0);
                continue;
            }
            auto found = chosen.find(pixel | 0xff000000u);
            if (found == chosen.end())
                found = chosen
                            .emplace(pixel | 0xff000000u,
                                     uint(first + nearest(palette, channels(pixel))))
                            .first;
            indexed.setPixel(x, y, found->second);
        }
    }
    return indexed;
}
