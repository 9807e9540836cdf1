#include "frontends/picture/picture_fit.h"

#include <algorithm>
#include <cstdint>

namespace picture {

namespace {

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

}  // namespace picture
