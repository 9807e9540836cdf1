#pragma once
// Looking at a scaled picture of the screen in tests: where a source pixel lands, and
// how much of a colour an output pixel shows.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "frontends/picture/image.h"
#include "platform/screen_model.h"

namespace picture_checks {

// The output pixels [x0, x1) x [y0, y1) that the source pixel (x, y) of a
// sourceWidth x sourceHeight picture covers, at least partly, when it is scaled to
// width x height.
struct Footprint {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
inline Footprint footprint(int x, int y, int sourceWidth, int sourceHeight, int width, int height) {
    const auto from = [](int i, int source, int size) { return static_cast<int>(static_cast<long long>(i) * size / source); };
    const auto to = [](int i, int source, int size) {
        return static_cast<int>((static_cast<long long>(i + 1) * size + source - 1) / source);
    };
    Footprint f{from(x, sourceWidth, width), from(y, sourceHeight, height), to(x, sourceWidth, width),
                to(y, sourceHeight, height)};
    f.x1 = std::min(std::max(f.x1, f.x0 + 1), width);
    f.y1 = std::min(std::max(f.y1, f.y0 + 1), height);
    return f;
}

// How far c lies from the background towards the ink, 0 to 1 (beyond either end
// outside that), by the channel in which the two differ most.
inline double inkShare(platform::Rgb c, platform::Rgb background, platform::Rgb ink) {
    const int from[] = {background.r, background.g, background.b}, to[] = {ink.r, ink.g, ink.b},
              got[] = {c.r, c.g, c.b};
    int widest = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(to[i] - from[i]) > std::abs(to[widest] - from[widest])) widest = i;
    if (to[widest] == from[widest]) return c == ink ? 1 : 0;
    return static_cast<double>(got[widest] - from[widest]) / (to[widest] - from[widest]);
}

// The share when c is a blend of the two colours (each channel within rounding of the
// same mix), else nothing.
inline std::optional<double> blendShare(platform::Rgb c, platform::Rgb background, platform::Rgb ink) {
    const double share = inkShare(c, background, ink);
    if (share < 0 || share > 1) return std::nullopt;
    const int from[] = {background.r, background.g, background.b}, to[] = {ink.r, ink.g, ink.b},
              got[] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(from[i] + share * (to[i] - from[i]) - got[i]) > 1.5) return std::nullopt;
    return share;
}

// The colours of a source pixel's part of the picture (its text cell, say): its ink is
// the pixel's when it has that colour; none where the two are the same.
struct Colours {
    platform::Rgb background, ink;
};
using ColoursAt = std::function<Colours(int x, int y)>;
inline ColoursAt twoColours(platform::Rgb background, platform::Rgb ink) {
    return [=](int, int) { return Colours{background, ink}; };
}

// Whether every stroke of the source (its ink pixels, joined where they touch, corners
// included) still shows whole in the scaled picture out: each of its pixels has an
// output pixel among those it covers that is at least the share seen of the way to its
// ink, and those pixels join up as the source's do. Empty when so, else where not.
std::string brokenStrokes(const picture::Image& source, const picture::Image& out, const ColoursAt& colours,
                          double seen);

}  // namespace picture_checks
