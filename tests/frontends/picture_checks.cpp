/*
 * Checks whether a scaled picture keeps the strokes of its source joined. It marks an output pixel
 * as showing ink when the pixel is far enough towards the ink of the source pixel under its
 * centre, then labels those marks by 8-connected groups. Each source ink pixel collects the groups
 * inside its footprint in the output. A source ink pixel with no group is reported lost, and two
 * touching ink pixels that share no group are reported as a broken stroke. When neither happens,
 * the result is an empty string.
 */
#include "frontends/picture_checks.h"

#include <string>
#include <utility>
#include <vector>

namespace picture_checks {

// colours gives the ink and background of any source pixel, and seen is the least inkShare that
// counts as shown. The first problem found, in row order, is returned.
std::string brokenStrokes(const picture::Image& source, const picture::Image& out, const ColoursAt& colours,
                          double seen) {
    const int w = source.width, h = source.height, ow = out.width, oh = out.height;
    // An output pixel shows ink when it is far enough towards the ink of the source
    // pixel under its centre.
    std::vector<char> shown(static_cast<std::size_t>(ow) * oh);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            // Output x maps to floor((2x + 1) * w / (2 * ow)). With w 4 and ow 8, x 0 gives 0, x 3
            // gives 1 and x 7 gives 3. The 64-bit product keeps large sizes from overflowing, and
            // a pixel whose ink equals its background is never shown.
            const Colours c = colours(static_cast<int>((2LL * x + 1) * w / (2LL * ow)),
                                      static_cast<int>((2LL * y + 1) * h / (2LL * oh)));
            shown[static_cast<std::size_t>(y) * ow + x] =
                c.ink != c.background && inkShare(out.at(x, y), c.background, c.ink) >= seen;
        }

    // Output pixels shown, labelled by their 8-connected groups.
    std::vector<int> group(shown.size(), -1);
    int groups = 0;
    // Each shown pixel still unlabelled starts a new group, filled out with an explicit stack
    // instead of recursion; at the end, groups is the number of groups.
    for (std::size_t start = 0; start < shown.size(); ++start) {
        if (!shown[start] || group[start] >= 0) continue;
        std::vector<std::size_t> stack{start};
        group[start] = groups;
        while (!stack.empty()) {
            const std::size_t at = stack.back();
            stack.pop_back();
            const int x = static_cast<int>(at % ow), y = static_cast<int>(at / ow);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= ow || ny >= oh) continue;
                    const std::size_t n = static_cast<std::size_t>(ny) * ow + nx;
                    if (shown[n] && group[n] < 0) {
                        group[n] = groups;
                        stack.push_back(n);
                    }
                }
        }
        ++groups;
    }

    // Each ink pixel of the source: the groups shown in its area. Touching ink pixels
    // must share a group.
    std::vector<std::vector<int>> groupsAt(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Colours c = colours(x, y);
            if (c.ink == c.background || source.at(x, y) != c.ink) continue;
            // The footprint is the half-open output rectangle [x0, x1) x [y0, y1); mine keeps each
            // group once.
            const Footprint f = footprint(x, y, w, h, ow, oh);
            auto& mine = groupsAt[static_cast<std::size_t>(y) * w + x];
            for (int oy = f.y0; oy < f.y1; ++oy)
                for (int ox = f.x0; ox < f.x1; ++ox) {
                    const int g = group[static_cast<std::size_t>(oy) * ow + ox];
                    if (g >= 0 && std::find(mine.begin(), mine.end(), g) == mine.end()) mine.push_back(g);
                }
            if (mine.empty()) return "the ink at " + std::to_string(x) + "," + std::to_string(y) + " is lost";
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto& mine = groupsAt[static_cast<std::size_t>(y) * w + x];
            if (mine.empty()) continue;
            // Only right, down, down-right and down-left are checked, so each touching pair is
            // tested once; dy is never negative, so ny < 0 cannot occur.
            for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {-1, 1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny >= h || nx >= w) continue;
                const auto& theirs = groupsAt[static_cast<std::size_t>(ny) * w + nx];
                if (theirs.empty()) continue;
                const bool joined = std::any_of(mine.begin(), mine.end(), [&](int g) {
                    return std::find(theirs.begin(), theirs.end(), g) != theirs.end();
                });
                // Two touching ink pixels are joined when any group appears in both lists.
                if (!joined)
                    return "the stroke breaks between " + std::to_string(x) + "," + std::to_string(y) + " and " +
                           std::to_string(nx) + "," + std::to_string(ny);
            }
        }
    return {};
}

}  // namespace picture_checks
