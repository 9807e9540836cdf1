/*
 * Reduces the framebuffer by splitting each side evenly among the dots. Each dot counts its
 * pixels' colour numbers and keeps the one most lit pixels share.
 */
#include "frontends/terminal/picture_reduction.h"

#include <array>
#include <cstddef>

namespace terminal {

namespace {

// The pixel span [first, last) that dot i of n covers along a side of size pixels.
struct Span {
    int first, last;
};

Span spanOf(int i, int n, int size) {
    int first = static_cast<int>(static_cast<long long>(i) * size / n);
    int last = static_cast<int>(static_cast<long long>(i + 1) * size / n);
    if (first >= size) first = size - 1;
    // When dots outnumber pixels a span can come out empty; widening it to one pixel gives that
    // dot the pixel at first. For example, i=1, n=5, size=2 turns [0,0) into [0,1).
    if (last <= first) last = first + 1;
    return {first, last};
}

}  // namespace

std::vector<std::uint8_t> reducePicture(const platform::GraphicsScreen& screen, int dotsWide, int dotsHigh) {
    const int w = screen.width, h = screen.height;
    // A pixel buffer shorter than width × height gives no dots rather than reading past its end.
    if (dotsWide <= 0 || dotsHigh <= 0 || w <= 0 || h <= 0 ||
        screen.pixels.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
        return {};

    std::vector<std::uint8_t> dots(static_cast<std::size_t>(dotsWide) * static_cast<std::size_t>(dotsHigh));
    std::array<int, 16> counts{};
    for (int dy = 0; dy < dotsHigh; ++dy) {
        const Span ys = spanOf(dy, dotsHigh, h);
        for (int dx = 0; dx < dotsWide; ++dx) {
            const Span xs = spanOf(dx, dotsWide, w);
            counts.fill(0);
            for (int y = ys.first; y < ys.last; ++y) {
                const std::uint8_t* row = &screen.pixels[static_cast<std::size_t>(y) * w];
                // Only the low four bits are the colour number, so counts never overflows its 16
                // slots.
                for (int x = xs.first; x < xs.last; ++x) ++counts[row[x] & 15];
            }
            int best = 0;
            // Colour 0 is counted but never chosen over a lit colour; on a tie the lower colour
            // number wins, since only a strictly greater count replaces best.
            for (int c = 1; c < 16; ++c)
                if (counts[c] > 0 && (best == 0 || counts[c] > counts[best])) best = c;
            dots[static_cast<std::size_t>(dy) * dotsWide + dx] = static_cast<std::uint8_t>(best);
        }
    }
    return dots;
}

}  // namespace terminal
