#pragma once
// Where a picture of the PC screen goes in an output area (a window, a canvas, a
// terminal's pixels), shown as a 4:3 picture with nearest-neighbour steps. Pure
// arithmetic.
//
// The PC's monitor showed every mode on the same 4:3 tube, so a picture pixel is
// r = (3 * width) / (4 * height) times as tall as it is wide: 1 for 640 x 480, 1.2 for
// 640 x 400 (text) and 320 x 200, about 1.37 for 640 x 350, 2.4 for 640 x 200.
//
// Whole steps: each picture pixel becomes stepX x stepY output pixels, both whole
// numbers, so every dot keeps one size and edges stay crisp. For each vertical step the
// horizontal steps nearest stepY / r are tried (rounded down and up; just the one when
// stepY / r is whole, so 640 x 480 always gets square steps); a pair counts when
// its picture is within a fifth of 4:3, the nearest that the 1.2-tall modes reach with
// square steps (1 x 1, 2 x 2 give a 16:10 picture). Examples: text and 320 x 200 get
// square steps, then 4 x 5 and 5 x 6 (exactly 4:3) when the area is big enough; 640 x 200
// doubles its lines (1 x 2, 2 x 4, 2 x 5); 640 x 350 needs 2 x 3 (1280 x 1050) or more.
// The largest pair that fits the area wins (on equal size, the one nearer 4:3); the
// picture sits centred with bars around it.
//
// When no pair fits (an area smaller than the picture, or 640 x 350 in less than
// 1280 x 1050), the picture fills the largest exact 4:3 rectangle of the area, centred,
// with fractional steps (stepX = stepY = 0). An empty area gives an empty rectangle.
namespace picture {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Fit {
    Rect dest;
    int stepX = 0, stepY = 0;   // whole steps, or 0 and 0 for fractional ones
    friend bool operator==(const Fit&, const Fit&) = default;
};

Fit fitPicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight);

}  // namespace picture
