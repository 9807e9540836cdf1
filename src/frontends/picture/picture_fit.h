#pragma once
// Where a picture of the PC screen goes in an output area (a window, a canvas, a
// terminal's pixels) and which filter scales it there. Pure arithmetic: size in, fit
// and filter out; picture_scale.h then turns the pixels.
//
// The PC's monitor showed every mode on the same 4:3 tube, so every picture of the
// screen (text 640 x 400, graphics 320 x 200 to 640 x 480) fills one and the same 4:3
// rectangle of the area, whatever its mode: the picture does not jump between the text
// screen and the sign screen. That rectangle is
//   - n times 640 x 480 (the 4:3 picture whose pixels are square, n whole), for the
//     largest n that fits, when it fills at least 85 % of the largest 4:3 rectangle
//     of the area: the VGA's sign screen then gets whole steps;
//   - otherwise the largest 4:3 rectangle of the area itself (at least 1 x 1),
// centred, with bars around it. An empty area gives an empty rectangle.
//
// The filter for a picture of a given size in that rectangle:
//   - Nearest: the rectangle is a whole number of picture pixels each way (stepX,
//     stepY): each pixel becomes a block of stepX x stepY.
//   - Sharp: at least one step each way, but not whole ones: nearest-neighbour up by
//     whole steps to the next size at or above the rectangle, then linear down to it.
//     Pixels keep square edges, blended over at most one output pixel where an edge
//     falls between two; no line breaks or doubles.
//   - Area: below one step either way: each output pixel is the average of the part of
//     the picture it covers, so no pixel is lost, however thin.
namespace picture {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class Filter { Nearest, Sharp, Area };

struct Fit {
    Rect dest;
    int stepX = 0, stepY = 0;   // the whole steps of Nearest; 0 and 0 otherwise
    Filter filter = Filter::Nearest;
    friend bool operator==(const Fit&, const Fit&) = default;
};

inline constexpr int kFrameWidth = 640, kFrameHeight = 480;   // the 4:3 picture of square pixels

// The rectangle every picture of the screen fills in the area.
Rect fittedRect(int areaWidth, int areaHeight);

// The filter that scales a picture of pictureWidth x pictureHeight to width x height,
// with its whole steps when it is Nearest.
Fit filterFor(int pictureWidth, int pictureHeight, int width, int height);

// Both: the picture's place in the area and how it is scaled there.
Fit fitScreen(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight);

// The placement the terminal's pixel output still uses (it scales by nearest neighbour
// itself): the largest whole steps that keep the picture within a fifth of 4:3 (for
// each vertical step the horizontal steps nearest it are tried; 640 x 480 always gets
// square steps, the 1.2-tall modes square steps and 4 x 5 or 5 x 6 when there is room,
// 640 x 200 1 x 2 and up, 640 x 350 2 x 3 and up), the largest winning, on equal size
// the nearer 4:3; when none fits, the largest 4:3 rectangle with steps 0 x 0. The
// picture sits centred; the filter is always Nearest.
Fit fitPicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight);

}  // namespace picture
