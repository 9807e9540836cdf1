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

Rect centred(std::int64_t areaWidth, std::int64_t areaHeight, std::int64_t width, std::int64_t height) {
    return Rect{static_cast<int>((areaWidth - width) / 2), static_cast<int>((areaHeight - height) / 2),
                static_cast<int>(width), static_cast<int>(height)};
}

// The largest 4:3 rectangle, at least 1 x 1: as wide as the area unless that makes it
// too tall.
void largestFourToThree(std::int64_t aw, std::int64_t ah, std::int64_t& w, std::int64_t& h) {
    w = aw;
    h = aw * 3 / 4;
    if (h > ah) {
        h = ah;
        w = ah * 4 / 3;
    }
    w = std::max<std::int64_t>(w, 1);
    h = std::max<std::int64_t>(h, 1);
}

}  // namespace

Rect fittedRect(int areaWidth, int areaHeight) {
    if (areaWidth <= 0 || areaHeight <= 0) return {};
    const std::int64_t aw = areaWidth, ah = areaHeight;
    std::int64_t w = 0, h = 0;
    largestFourToThree(aw, ah, w, h);

    const std::int64_t n = std::min(aw / kFrameWidth, ah / kFrameHeight);
    const std::int64_t wholeW = n * kFrameWidth, wholeH = n * kFrameHeight;
    // At least 85 % (17/20) of the area; in doubles, as the products can pass 64 bits.
    if (n >= 1 && 20.0 * static_cast<double>(wholeW * wholeH) >= 17.0 * static_cast<double>(w * h))
        return centred(aw, ah, wholeW, wholeH);
    return centred(aw, ah, w, h);
}

Fit filterFor(int pictureWidth, int pictureHeight, int width, int height) {
    Fit fit;
    fit.dest = Rect{0, 0, width, height};
    if (pictureWidth <= 0 || pictureHeight <= 0 || width <= 0 || height <= 0) return fit;
    if (width % pictureWidth == 0 && height % pictureHeight == 0) {
        fit.filter = Filter::Nearest;
        fit.stepX = width / pictureWidth;
        fit.stepY = height / pictureHeight;
    } else {
        fit.filter = width >= pictureWidth && height >= pictureHeight ? Filter::Sharp : Filter::Area;
    }
    return fit;
}

Fit fitScreen(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0) return {};
    const Rect dest = fittedRect(areaWidth, areaHeight);
    if (dest.width <= 0) return {};
    Fit fit = filterFor(pictureWidth, pictureHeight, dest.width, dest.height);
    fit.dest = dest;
    return fit;
}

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
            best = Fit{centred(aw, ah, w, h), static_cast<int>(stepX), static_cast<int>(stepY)};
        }
    }
    if (bestArea > 0) return best;
    std::int64_t w = 0, h = 0;
    largestFourToThree(aw, ah, w, h);
    return Fit{centred(aw, ah, w, h), 0, 0};
}

}  // namespace picture
