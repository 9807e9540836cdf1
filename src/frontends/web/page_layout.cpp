// The canvas's place on the page, from the shared 4:3 fitting arithmetic.
#include <emscripten.h>

#include "frontends/picture/picture_fit.h"

extern "C" {

// The picture's rectangle in an area of device pixels: x, y, width, height, and the
// whole steps (0 for fractional ones). Valid until the next call.
EMSCRIPTEN_KEEPALIVE const int* palmora_fit(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight) {
    static int out[6];
    const picture::Fit fit = picture::fitPicture(areaWidth, areaHeight, pictureWidth, pictureHeight);
    out[0] = fit.dest.x;
    out[1] = fit.dest.y;
    out[2] = fit.dest.width;
    out[3] = fit.dest.height;
    out[4] = fit.stepX;
    out[5] = fit.stepY;
    return out;
}

}
