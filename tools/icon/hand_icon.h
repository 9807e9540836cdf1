#pragma once
// Palmora's application icon: one sign of the built-in hand-sign font, its strokes drawn
// as round-capped lines on a rounded square, as an SVG and as RGBA pictures of any
// size. Both come from the same strokes and the same layout.
#include <cstdint>
#include <string>
#include <vector>

namespace icon {

struct Point {
    double x = 0, y = 0;   // in the icon's unit square, y downwards
};
using Polyline = std::vector<Point>;

struct HandIcon {
    std::vector<Polyline> strokes;   // placed in the unit square, centred, with a margin
    double strokeWidth = 0;          // in the unit square
};

// The sign of code in the hand-sign font; no strokes when the font has none for it.
HandIcon handIcon(std::uint8_t code);

// The icon as an SVG document (a 512-unit view box).
std::string iconSvg(const HandIcon& hand);

// The icon as size x size RGBA pixels, straight alpha: transparent outside the rounded
// square, its edges and the strokes antialiased. So that small sizes keep the hand's
// shape, strokes are never thinner than a pixel and a quarter; below 64 pixels the
// nails are left out, and below 24 the hand is drawn a fifth larger with strokes of
// a pixel.
std::vector<std::uint8_t> iconPixels(const HandIcon& hand, int size);

}  // namespace icon
