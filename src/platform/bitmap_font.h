#pragma once
// The 8 x 8 bitmap font of the graphics screen (font 0): all 256 code page 437
// characters, one byte a row, top row first, bit 7 the leftmost dot. Converted at
// build time from a console font that Debian ships.
#include <array>
#include <cstdint>

namespace platform {

using Glyph8x8 = std::array<std::uint8_t, 8>;
const std::array<Glyph8x8, 256>& bitmapFont8x8();

}  // namespace platform
