// Stores a Windows bitmap of 8 bits a pixel with a palette, unpacked, as the screen's own
// pixels (footprint/rawpictureformat.h), for the build:
//
//   rawpicture BITMAP OUTPUT
//
// In plain C++: it runs in every build before the program's resources can be compiled, and
// Qt's headers would make up most of its own compiling time.

#include "footprint/rawpictureformat.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Puts four bytes together lowest first, whatever the machine's own order: 36 04 00 00 (hex) gives
// 0x436, or 1078. There is no bounds check, so the caller must know that at + 3 lies inside the
// bytes.
std::uint32_t u32(const Bytes &bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
           std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

// Gives back the exit status, so main can report a problem and leave in one statement.
int fail(const char *file, const char *problem)
{
    std::fprintf(stderr, "rawpicture: %s: %s\n", file, problem);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: rawpicture BITMAP OUTPUT\n");
        return 2;
    }
    const char *source = argv[1];
    std::ifstream input(source, std::ios::binary);
    if (!input)
        return fail(source, "cannot be read");
    const Bytes bmp((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    // 54 bytes are the 14 of the file header and the 40 of the smallest info header accepted here,
    // which covers each fixed field read below; the last one ends at offset 49.
    if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M')
        return fail(source, "not a Windows bitmap");

    const std::size_t pixelsAt = u32(bmp, 10);
    const std::size_t headerSize = u32(bmp, 14);
    const auto width = std::int32_t(u32(bmp, 18));
    const auto rawHeight = std::int32_t(u32(bmp, 22));
    const unsigned bits = bmp[28] | bmp[29] << 8;
    const std::uint32_t compression = u32(bmp, 30);
    // The height is bounded before its sign is dropped, so the negation cannot overflow, and both
    // bounds together keep stride * height within 32 bits.
    if (headerSize < 40 || width <= 0 || width > 32767 || rawHeight == 0 || rawHeight < -32767 ||
        rawHeight > 32767 || bits != 8 || compression != 0)
        return fail(source, "not an unpacked bitmap of 8 bits a pixel");
    const std::size_t height = std::size_t(rawHeight < 0 ? -rawHeight : rawHeight);
    // A stored count of 0 means the full 256 entries.
    const std::size_t colours = u32(bmp, 46) ? u32(bmp, 46) : 256;
    const std::size_t paletteAt = 14 + headerSize;
    // Each row is padded to a multiple of four bytes: a width of 200 takes 200 bytes, 201 takes
    // 204.
    const std::size_t stride = (std::size_t(width) + 3) / 4 * 4;
    // The indexing below relies on this check: the palette has to end before the pixels start, and
    // the pixels before the file does. With a 40-byte header and 256 colours the palette runs from
    // 54 to 1078, so 1078 is the lowest pixel offset accepted.
    if (colours > 256 || paletteAt + colours * 4 > pixelsAt ||
        pixelsAt + stride * height > bmp.size())
        return fail(source, "cut short or inconsistent");

    std::vector<std::uint32_t> palette(colours);
    for (std::size_t i = 0; i < colours; ++i) {
        const unsigned char *entry = &bmp[paletteAt + 4 * i]; // blue, green, red, unused
        // The unused fourth byte is dropped and every colour made opaque: blue 0, green 0, red 128
        // becomes 0xff800000.
        palette[i] =
            0xff000000u | std::uint32_t(entry[2]) << 16 | std::uint32_t(entry[1]) << 8 | entry[0];
    }

    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(width) * height);
    for (std::size_t y = 0; y < height; ++y) {
        // Rows are stored from the bottom unless the height is negative.
        const unsigned char *row = &bmp[pixelsAt + stride * (rawHeight > 0 ? height - 1 - y : y)];
        for (std::size_t x = 0; x < std::size_t(width); ++x) {
            const unsigned index = row[x];
            // The palette may hold fewer than 256 colours, so a pixel's byte can point past its
            // end.
            if (index >= colours)
                return fail(source, "a pixel outside the palette");
            pixels.push_back(palette[index]);
        }
    }

    const std::uint32_t size[2] = {std::uint32_t(width), std::uint32_t(height)};
    const std::string output = argv[2];
    // The data goes to a neighbouring file that takes the final name only once complete, so a
    // failed write does not leave a partial picture under that name.
    const std::string part = output + ".part";
    std::ofstream stored(part, std::ios::binary | std::ios::trunc);
    stored.write(RawPicture::Magic, sizeof RawPicture::Magic);
    // Width, height and pixels are stored in the byte order of the machine running this, so
    // whatever loads the file must use the same order.
    stored.write(reinterpret_cast<const char *>(size), sizeof size);
    stored.write(reinterpret_cast<const char *>(pixels.data()),
                 std::streamsize(pixels.size() * sizeof(std::uint32_t)));
    // Closing flushes what is still buffered, so the test below also catches an error that appears
    // only then; an earlier write error is still set in the stream.
    stored.close();
    if (!stored || std::rename(part.c_str(), output.c_str()) != 0) {
        std::remove(part.c_str());
        return fail(argv[2], "cannot be written");
    }
    return 0;
}
