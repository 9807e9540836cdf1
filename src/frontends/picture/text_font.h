#pragma once
// The 8 x 16 font of the text screen picture: all 256 code page 437 characters, one
// byte a row, top row first, bit 7 the leftmost dot. Converted at build time from the
// VGA console fonts that Debian ships.
#include <array>
#include <cstdint>

namespace picture {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

using Glyph8x16 = std::array<std::uint8_t, kGlyphHeight>;
const std::array<Glyph8x16, 256>& textFont8x16();

}  // namespace picture
