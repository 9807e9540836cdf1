#pragma once
// The graphics framebuffer brought to the terminal's dot grid (for sextant symbols
// two dots across and three down per cell). Each dot stands for a rectangle of
// pixels and takes the colour number that most of its lit pixels have; only a
// rectangle without a lit pixel shows 0, the background. Averaging would wash a
// one-pixel line out of a reduced picture; this keeps every line visible at any size.
// When the grid is finer than the picture a dot takes the nearest pixel.
#include <cstdint>
#include <vector>

#include "platform/screen_model.h"

namespace terminal {

// dotsWide x dotsHigh colour numbers, row-major. Empty when either side is not
// positive or the screen holds no pixels.
std::vector<std::uint8_t> reducePicture(const platform::GraphicsScreen& screen, int dotsWide, int dotsHigh);

}  // namespace terminal
