#pragma once
// The picture a sheet is drawn in: the platform's graphics framebuffer, made the size
// of the sheet, so that glyphs come out through the program's own text drawing and
// line rasterizer. Written as an 8-bit palette PNG of the sixteen standard colours.
#include <string>

namespace sheet {

// Turns the framebuffer into a width x height sixteen-colour screen filled with
// colour number background.
void openCanvas(int width, int height, int background);
// Fills a rectangle (corners inclusive) in a colour number.
void fillRect(int left, int top, int right, int bottom, int color);
bool writeCanvasPng(const std::string& path, std::string& error);

}  // namespace sheet
