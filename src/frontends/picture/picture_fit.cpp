#include "frontends/picture/picture_fit.h"

#include <algorithm>
#include <cstdint>

namespace picture {

namespace {

// The shown picture's aspect against 4:3: a = 3 * width shown, b = 4 * height shown;
// near enough when |a - b| <= b / 5.
bool nearFourToThree(std::int64_t shownWidth, std::int64_t shownHeight) {
    const std::int64_t a = 3 * shownWidth, b = 4 * shownHeight;
    return 5 * (a > b ? a - b : b - a) <= b;
}

// How far from 4:3, for breaking ties between pictures of the same size.
double offFourToThree(std::int64_t w, std::int64_t h) {
    const double ratio = (3.0 * static_cast<double>(w)) / (4.0 * static_cast<double>(h));
    return ratio > 1 ? ratio - 1 : 1 - ratio;
}

}  // namespace

Fit fitPicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight) {
    if (areaWidth <= 0 || areaHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return {};
    const std::int64_t aw = areaWidth, ah = areaHeight, pw = pictureWidth, ph = pictureHeight;

    Fit best;
    std::int64_t bestArea = 0;
    // From the largest vertical step down, which is quick however large the area: the
    // search stops once no smaller step can give a larger picture. Steps beyond the one
    // whose nearest horizontal step overflows the area are not looked at.
    const std::int64_t widest = aw / pw;
    const std::int64_t tallest = std::min(ah / ph, (widest + 1) * 3 * pw / (4 * ph) + 1);
    for (std::int64_t stepY = tallest; stepY >= 1; --stepY) {
        if (aw * stepY * ph < bestArea) break;
        // stepX nearest stepY / r = stepY * 4 * ph / (3 * pw), rounded down and up
        // (one candidate when it is whole).
        const std::int64_t down = stepY * 4 * ph / (3 * pw);
        const std::int64_t up = down + (stepY * 4 * ph % (3 * pw) != 0 ? 1 : 0);
        for (const std::int64_t stepX : {down, up}) {
            if (stepX < 1 || stepX * pw > aw) continue;
            const std::int64_t w = stepX * pw, h = stepY * ph;
            if (!nearFourToThree(w, h)) continue;
            const bool larger = w * h > bestArea;
            const bool asLargeAndNearer =
                w * h == bestArea && offFourToThree(w, h) < offFourToThree(best.dest.width, best.dest.height);
            if (!larger && !asLargeAndNearer) continue;
            bestArea = w * h;
            best = Fit{Rect{static_cast<int>((aw - w) / 2), static_cast<int>((ah - h) / 2), static_cast<int>(w),
                            static_cast<int>(h)},
                       static_cast<int>(stepX), static_cast<int>(stepY)};
        }
    }
    if (bestArea > 0) return best;

    // The largest 4:3 rectangle: as wide as the area unless that makes it too tall.
    std::int64_t w = aw, h = aw * 3 / 4;
    if (h > ah) {
        h = ah;
        w = ah * 4 / 3;
    }
    w = std::max<std::int64_t>(w, 1);
    h = std::max<std::int64_t>(h, 1);
    return Fit{Rect{static_cast<int>((aw - w) / 2), static_cast<int>((ah - h) / 2), static_cast<int>(w),
                    static_cast<int>(h)},
               0, 0};
}

}  // namespace picture
