// outtextxy: a string in the current stroked font, or in the 8 x 8 bitmap font.
#include "fonts/text_drawing.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "fonts/font_table.h"
#include "platform/bitmap_font.h"
#include "platform/graphics.h"

namespace fonts {

namespace {

// Scaled coordinates can run far past any screen; the platform clips lines, but its
// arguments are int.
int toInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The bitmap font: each character 8n x 8n, its cell's bottom row just above the
// origin line, measured and justified like a stroked font of width 8 and height 8.
void drawBitmapText(int x, int y, const char* text, int n, const Justification& justify) {
    const std::int64_t cell = 8 * n;
    const std::int64_t width = cell * static_cast<std::int64_t>(std::strlen(text));
    std::int64_t x0 = x, y0 = y;
    if (justify.horizontal == kCentreH) x0 = x - (floorDiv(width, 2) - 1);
    if (justify.horizontal == kRight) x0 = x - width;
    if (justify.vertical == kCentreV) y0 = y + cell / 2;
    if (justify.vertical == kTop) y0 = y + cell;

    const int color = platform::getcolor();
    const int maxX = platform::getmaxx(), maxY = platform::getmaxy();
    const auto& glyphs = platform::bitmapFont8x8();
    for (const char* p = text; *p != '\0'; ++p, x0 += cell) {
        if (x0 > maxX) break;
        if (x0 + cell <= 0) continue;
        const platform::Glyph8x8& g = glyphs[static_cast<std::uint8_t>(*p)];
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 8; ++col) {
                if ((g[row] & (0x80 >> col)) == 0) continue;
                const std::int64_t left = x0 + std::int64_t{col} * n;
                const std::int64_t top = y0 - cell + std::int64_t{row} * n;
                for (std::int64_t dy = 0; dy < n; ++dy) {
                    const std::int64_t py = top + dy;
                    if (py < 0 || py > maxY) continue;
                    for (std::int64_t dx = 0; dx < n; ++dx)
                        platform::putpixel(toInt(left + dx), static_cast<int>(py), color);
                }
            }
        }
    }
}

}  // namespace

void outtextxy(int x, int y, const char* text) {
    if (text == nullptr || *text == '\0') return;
    FontsState& s = fontsState();
    if (s.current == 0) {
        drawBitmapText(x, y, text, s.bitmapSize, s.justify);
        return;
    }
    const std::optional<StrokeSection> font = availableSection(s.current);
    if (!font || !font->drawable()) {
        // A font dropped with its graphics session, or a stroke section that is not
        // one: the text still comes out, in the bitmap font.
        drawBitmapText(x, y, text, 1, s.justify);
        return;
    }
    const Point start = startPoint(*font, s.scale, s.justify, x, y, text);
    drawStrokes(*font, s.scale, start, text, [](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        platform::line(toInt(x1), toInt(y1), toInt(x2), toInt(y2));
    });
}

}  // namespace fonts
