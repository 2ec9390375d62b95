#pragma once

// The layout of a picture stored as the screen's own pixels (footprint/rawpicture.h):
// "SKVRGB32", the width and the height as 32-bit numbers in this machine's order, then the
// rows from the top, each pixel 32 bits, 0xffRRGGBB. Free of Qt, for the build's tool that
// makes them.
namespace RawPicture {

inline constexpr char Magic[8] = {'S', 'K', 'V', 'R', 'G', 'B', '3', '2'};
inline constexpr int HeaderSize = 16;

} // namespace RawPicture
