#pragma once
// Pictures as PNG files in the escape sequences of the terminal graphics protocols
// that carry them, each shown over a box of columns x rows cells at the cursor:
//  - kitty: "ESC _ G a=T,f=100,c=COLUMNS,r=ROWS,q=2,m=1 ; DATA ESC \", the base64
//    data in chunks of at most 4096 characters, each but the last with m=1 (a picture
//    of one chunk needs no m); q=2 asks for no answer;
//  - iTerm2: "ESC ] 1337 ; File=inline=1;size=BYTES;width=COLUMNS;height=ROWS;
//    preserveAspectRatio=0 : DATA BEL", the whole file in one piece.
// A picture whose size is that of the box, as the terminal's cells measure it, is shown
// pixel for pixel.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "frontends/picture/image.h"

namespace terminal {

std::string base64(std::span<const std::uint8_t> bytes);

// The picture as a PNG file: a palette picture when it has no more than 256 colours
// (a sign screen has a handful), else RGBA. Empty when it cannot be encoded.
std::vector<std::uint8_t> pngOf(const picture::Image& image);

std::string kittySequence(std::span<const std::uint8_t> png, int columns, int rows);
std::string iterm2Sequence(std::span<const std::uint8_t> png, int columns, int rows);

}  // namespace terminal
