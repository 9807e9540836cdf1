// Colours and pixels of the graphics screen: clearing, the drawing and background
// colours, single pixels and Bresenham lines clipped to the screen, and the strings
// kept beside the pixels.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/graphics.h"
#include "platform/screen_model.h"

namespace platform {

namespace {

GraphicsScreen& screen() { return pc().graphics; }

// Colour numbers beyond the mode's range keep only the bits the mode has.
int maskedColor(const GraphicsScreen& g, int color) { return color & (g.colorCount - 1); }

void plot(GraphicsScreen& g, int x, int y) {
    g.pixels[static_cast<std::size_t>(y) * g.width + x] = static_cast<std::uint8_t>(g.drawColor);
}

using Wide = __int128;

Wide floorDiv(Wide a, Wide b) {  // b > 0
    Wide q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

Wide ceilDiv(Wide a, Wide b) {  // b > 0
    Wide q = a / b;
    if (a % b != 0 && a > 0) ++q;
    return q;
}

// The range of steps i in [0, n] for which start + dir * i lies in [0, limit - 1].
void clampSteps(Wide start, int dir, int limit, Wide& lo, Wide& hi) {
    if (dir > 0) {
        lo = std::max(lo, -start);
        hi = std::min(hi, Wide(limit - 1) - start);
    } else {
        lo = std::max(lo, start - (limit - 1));
        hi = std::min(hi, start);
    }
}

// A line along its major axis: step i in [0, major] moves the major coordinate by
// one and the minor one by i * minor / major rounded to the nearest whole number,
// halves rounded down: Bresenham's line, which steps the minor axis only once the
// error is past the midpoint. Only the steps whose pixel lies on the screen
// are visited: the step range is cut analytically by both coordinates' bounds, so the
// work is bounded by the visible part however far off screen the end points lie.
template <typename Plot>
void rasterize(Wide a0, Wide b0, Wide major, Wide minor, int aDir, int bDir, int aLimit, int bLimit,
               Plot plotAt) {
    Wide lo = 0, hi = major;
    clampSteps(a0, aDir, aLimit, lo, hi);
    if (lo > hi) return;
    // Minor offset q(i) = floor((2*i*minor + major - 1) / (2*major)), non-decreasing in i.
    Wide qLo = 0, qHi = minor;
    clampSteps(b0, bDir, bLimit, qLo, qHi);
    if (qLo > qHi) return;
    if (minor > 0) {
        // q(i) >= qLo  <=>  2*i*minor >= 2*major*qLo - major + 1
        lo = std::max(lo, ceilDiv(2 * major * qLo - major + 1, 2 * minor));
        // q(i) <= qHi  <=>  2*i*minor <= 2*major*(qHi + 1) - major
        hi = std::min(hi, floorDiv(2 * major * (qHi + 1) - major, 2 * minor));
    }
    for (Wide i = lo; i <= hi; ++i) {
        const Wide q = major == 0 ? 0 : floorDiv(2 * i * minor + major - 1, 2 * major);
        plotAt(static_cast<int>(a0 + aDir * i), static_cast<int>(b0 + bDir * q));
    }
}

}  // namespace

void cleardevice() {
    GraphicsScreen& g = screen();
    if (!g.active) return;
    std::fill(g.pixels.begin(), g.pixels.end(), std::uint8_t{0});
    g.texts.clear();
}

void recordGraphicsText(GraphicsText text) {
    GraphicsScreen& g = screen();
    if (!g.active) return;
    const auto covered = [&](const GraphicsText& old) {
        return old.x >= text.x && old.y >= text.y && std::int64_t{old.x} + old.width <= std::int64_t{text.x} + text.width &&
               std::int64_t{old.y} + old.height <= std::int64_t{text.y} + text.height;
    };
    std::erase_if(g.texts, covered);
    if (g.texts.size() >= kGraphicsTextLimit) g.texts.erase(g.texts.begin());
    g.texts.push_back(std::move(text));
}

void setcolor(int color) {
    GraphicsScreen& g = screen();
    if (!g.active) return;
    g.drawColor = maskedColor(g, color);
}

int getcolor() { return screen().drawColor; }

void setbkcolor(int color) {
    GraphicsScreen& g = screen();
    if (!g.active || color < 0 || color > 15) return;
    // Colour number 0 shows the new colour; the framebuffer is untouched.
    g.backgroundColor = color;
    g.palette[0] = standardColor(color);
}

int getmaxx() { return screen().width - 1; }
int getmaxy() { return screen().height - 1; }

void putpixel(int x, int y, int color) {
    GraphicsScreen& g = screen();
    if (!g.active || x < 0 || y < 0 || x >= g.width || y >= g.height) return;
    g.pixels[static_cast<std::size_t>(y) * g.width + x] = static_cast<std::uint8_t>(maskedColor(g, color));
}

void line(int x1, int y1, int x2, int y2) {
    GraphicsScreen& g = screen();
    if (!g.active) return;
    const Wide dx = Wide(x2) - x1, dy = Wide(y2) - y1;
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const Wide adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    if (adx >= ady) {
        rasterize(x1, y1, adx, ady, sx, sy, g.width, g.height, [&](int x, int y) { plot(g, x, y); });
    } else {
        rasterize(y1, x1, ady, adx, sy, sx, g.height, g.width, [&](int y, int x) { plot(g, x, y); });
    }
}

}  // namespace platform
