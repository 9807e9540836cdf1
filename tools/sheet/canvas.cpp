/*
 * Makes the platform's graphics screen the drawing surface for one picture, then saves it as a
 * PNG. openCanvas must come first. It replaces the whole screen state with a fresh one that holds
 * one palette-index byte per pixel, row by row. The platform and fonts drawing calls then fill it,
 * and writeCanvasPng pairs those indices with the sixteen palette colours.
 */
#include "canvas.h"

#include <algorithm>

#include "frontends/png/png_writer.h"
#include "platform/screen_model.h"

namespace sheet {

void openCanvas(int width, int height, int background) {
    platform::GraphicsScreen& g = platform::pc().graphics;
    g = platform::GraphicsScreen{};
    g.active = true;
    g.width = width;
    g.height = height;
    g.colorCount = 16;
    g.pixels.assign(static_cast<std::size_t>(width) * height, static_cast<std::uint8_t>(background));
    for (int i = 0; i < 16; ++i) g.palette[i] = platform::standardColor(i);
}

void fillRect(int left, int top, int right, int bottom, int color) {
    platform::GraphicsScreen& g = platform::pc().graphics;
    // Clamping keeps the loops inside the screen. A rectangle whose right edge is left of its left
    // edge, or whose bottom is above its top, fills nothing.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, g.width - 1);
    bottom = std::min(bottom, g.height - 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) g.pixels[static_cast<std::size_t>(y) * g.width + x] = static_cast<std::uint8_t>(color);
}

bool writeCanvasPng(const std::string& path, std::string& error) {
    const platform::GraphicsScreen& g = platform::pc().graphics;
    png::Color palette[16];
    for (int i = 0; i < 16; ++i) palette[i] = {g.palette[i].r, g.palette[i].g, g.palette[i].b};
    return png::writeFile(path, png::PalettePicture{g.width, g.height, g.pixels, palette}, error);
}

}  // namespace sheet
