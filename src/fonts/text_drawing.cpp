// outtextxy: a string in the current stroked font, or in the 8 x 8 bitmap font.
#include "fonts/text_drawing.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>
#include <utility>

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

// A fraction reduced, its divisor positive (a divisor is never 0 here).
void reduce(int& mult, int& div) {
    if (div < 0) {
        mult = -mult;
        div = -div;
    }
    const int g = std::gcd(mult, div);
    if (g > 1) {
        mult /= g;
        div /= g;
    }
}

// Keeps the string beside the pixels: its box from the left end of its top line, w
// across and h down (either may come out negative from a negative scale).
void record(std::int64_t left, std::int64_t top, std::int64_t w, std::int64_t h, std::string font, Scale scale,
            const char* text) {
    if (w < 0) {
        left += w;
        w = -w;
    }
    if (h < 0) {
        top += h + 1;
        h = -h;
    }
    platform::Magnification size{scale.multX, scale.divX, scale.multY, scale.divY};
    reduce(size.multX, size.divX);
    reduce(size.multY, size.divY);
    platform::recordGraphicsText(platform::GraphicsText{toInt(left), toInt(top), toInt(w), toInt(h), std::move(font),
                                                        size, platform::getcolor(), text});
}

// The four-letter name of a font place, without the zeros of a shorter one.
std::string placeName(int number) {
    const FontPlace& place = fontsState().places[number - 1];
    std::string name(place.name.data(), place.name.size());
    return name.substr(0, name.find('\0'));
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

    record(x0, y0 - cell, width, cell, platform::kBitmapFontName, Scale{n, 1, n, 1}, text);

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
    const Scale& k = s.scale;
    // The rows from the capitals' top to the descenders' bottom, both drawn.
    const std::int64_t height = floorDiv(std::int64_t{fontHeight(*font)} * k.multY, k.divY);
    record(start.x, start.y - floorDiv(std::int64_t{font->capital()} * k.multY, k.divY),
           floorDiv(std::int64_t{stringWidth(*font, text)} * k.multX, k.divX), height >= 0 ? height + 1 : height - 1,
           placeName(s.current), k, text);
    drawStrokes(*font, s.scale, start, text, [](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        platform::line(toInt(x1), toInt(y1), toInt(x2), toInt(y2));
    });
}

}  // namespace fonts
