/*
 * Turns one glyph of the built-in hand-sign font into icon strokes and draws them. handIcon walks
 * the glyph's stroke records into polylines, negates y, then scales and centres the result in the
 * unit square. iconSvg and iconPixels both take that HandIcon and draw it over the same rounded
 * square: one as SVG paths in a 512-unit box, the other by counting sample coverage into
 * straight-alpha RGBA.
 */
#include "hand_icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fonts/builtin_fonts.h"
#include "fonts/font_image.h"

namespace icon {

namespace {

struct Colour {
    int r, g, b;
};
// The PC's blue and yellow, as the sign screen shows a sign.
constexpr Colour kBackground{0x00, 0x00, 0xAA};
constexpr Colour kInk{0xFF, 0xFF, 0x55};
// In the SVG this becomes rx 0.18 * 512 = 92.16, written as "92.2".
constexpr double kCornerRadius = 0.18;   // of the side
constexpr double kHandSide = 0.74;       // the hand's longer side, of the icon's
constexpr double kStrokeUnits = 1.2;     // the stroke's width in the font's grid units
// The thinnest stroke, in pixels, at 24 pixels and above. Smaller icons use 1.0 instead.
constexpr double kThinnestPixels = 1.25;
// Below this many pixels the small details (the nails: strokes whose box is under a
// tenth of the hand's side) are left out; they would only blur the fingers.
constexpr int kDetailPixels = 64;
// This is 0.1 * 0.74 = 0.074 of the icon's side, about 4.7 pixels at size 63.
constexpr double kDetailSide = 0.1 * kHandSide;
constexpr int kTinyPixels = 24;

std::string hex(Colour c) {
    char text[8];
    // Each channel becomes two lowercase hex digits, so kInk gives "#ffff55".
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string number(double v) {
    char text[32];
    // One decimal: 0.5 * 512 gives "256.0".
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// Whether (x, y) lies in the rounded square of side s.
bool inSquare(double x, double y, double s) {
    // The nearest point of the square shrunk by radius on every side is found. A point is inside
    // when it lies within radius of that point, which cuts each corner with a quarter circle. With
    // s = 512, (1, 1) lies about 129 from (92.16, 92.16), which is more than 92.16, so it is
    // outside.
    const double radius = kCornerRadius * s;
    const double cx = std::clamp(x, radius, s - radius), cy = std::clamp(y, radius, s - radius);
    return x >= 0 && y >= 0 && x <= s && y <= s && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

double distanceSquared(double px, double py, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
    // t is clamped to [0, 1], so the nearest point lies on the segment and not on its line. A
    // zero-length segment gives the distance to a.
    const double t = length > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    const double ex = a.x + t * dx - px, ey = a.y + t * dy - py;
    return ex * ex + ey * ey;
}

bool isDetail(const Polyline& line) {
    // The box starts inverted over the unit square, which holds because handIcon places every
    // point inside it.
    double left = 1, right = 0, top = 1, bottom = 0;
    for (const Point& p : line) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Both sides must be under kDetailSide for the stroke to count as a detail.
    return right - left < kDetailSide && bottom - top < kDetailSide;
}

}  // namespace

HandIcon handIcon(std::uint8_t code) {
    HandIcon icon;
    const std::span<const std::uint8_t> image = fonts::handSignFontImage();
    const fonts::HeaderCheck check = fonts::checkFontImage(image);
    // An image that fails its header check gives the same empty icon as a code without strokes.
    if (!check.header) return icon;
    const fonts::StrokeSection font = fonts::StrokeSection::of(image, *check.header);
    std::vector<Polyline> strokes;
    Point pen;
    font.forEachRecord(code, [&](const fonts::StrokeRecord& r) {
        // Only Move and Draw records are used; Scan records change nothing here.
        const Point p{static_cast<double>(r.x), -static_cast<double>(r.y)};
        if (r.op == fonts::RecordOp::Move) {
            pen = p;
        } else if (r.op == fonts::RecordOp::Draw) {
            // A Draw extends the last polyline only when that line ends exactly at the pen.
            // Otherwise a new line starts at the pen. Move(0,0) Draw(2,0) Draw(2,3) gives one line
            // of three points, and a following Move(5,5) Draw(6,5) starts a second.
            if (strokes.empty() || strokes.back().empty() || strokes.back().back().x != pen.x ||
                strokes.back().back().y != pen.y)
                strokes.push_back({pen});
            strokes.back().push_back(p);
            pen = p;
        }
    });
    if (strokes.empty()) return icon;

    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const Polyline& line : strokes)
        for (const Point& p : line) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    // The longer side of the box becomes 0.74. A 20 by 10 box gives a scale of 0.037. The 1.0
    // floor keeps a single point from dividing by zero.
    const double scale = kHandSide / std::max({right - left, bottom - top, 1.0});
    // Moves the box's centre to (0.5, 0.5), which leaves a margin of at least 0.13 on every side.
    const double offsetX = 0.5 - (left + right) / 2 * scale, offsetY = 0.5 - (top + bottom) / 2 * scale;
    for (Polyline& line : strokes)
        for (Point& p : line) p = {p.x * scale + offsetX, p.y * scale + offsetY};
    icon.strokes = std::move(strokes);
    // For example 1.2 * 0.037 = 0.0444, which is 22.7 units in the SVG.
    icon.strokeWidth = kStrokeUnits * scale;
    return icon;
}

std::string iconSvg(const HandIcon& hand) {
    constexpr double side = 512;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\" width=\"512\" height=\"512\">\n"
                      "<title>Palmora</title>\n"
                      "<rect width=\"512\" height=\"512\" rx=\"" + number(kCornerRadius * side) + "\" fill=\"" +
                      hex(kBackground) + "\"/>\n"
                      "<g fill=\"none\" stroke=\"" + hex(kInk) + "\" stroke-width=\"" +
                      number(hand.strokeWidth * side) +
                      "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    for (const Polyline& line : hand.strokes) {
        svg += "<path d=\"";
        for (std::size_t i = 0; i < line.size(); ++i)
            svg += (i == 0 ? "M" : " L") + number(line[i].x * side) + " " + number(line[i].y * side);
        svg += "\"/>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

std::vector<std::uint8_t> iconPixels(const HandIcon& hand, int size) {
    // Coverage is counted on samples x samples points a pixel.
    const int samples = size <= 64 ? 8 : 4, n = size * samples;
    const bool tiny = size < kTinyPixels;
    // The radius is measured in samples. At size 32 with width 0.0444, the width is 1.42 pixels,
    // above 1.25, so the radius is 0.71 * 8 = 5.68.
    const double radius = std::max(hand.strokeWidth * size, tiny ? 1.0 : kThinnestPixels) / 2 * samples;
    // Scaling about 0.5 by 1.2 moves a point at 0.13 to 0.074.
    const double grow = tiny ? 1.2 : 1.0;   // about the centre
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(n) * n);
    for (const Polyline& line : hand.strokes) {
        if (size < kDetailPixels && isDetail(line)) continue;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto at = [&](Point p) { return Point{((p.x - 0.5) * grow + 0.5) * n, ((p.y - 0.5) * grow + 0.5) * n}; };
            const Point a = at(line[i]);
            // The last point pairs with itself, so each segment is inked as a round-ended capsule
            // and the line's end gets a disc.
            const Point b = i + 1 < line.size() ? at(line[i + 1]) : a;
            // Only the samples in the capsule's box, clipped to the grid, are tested.
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - radius))),
                      x1 = std::min(n - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + radius))),
                      y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - radius))),
                      y1 = std::min(n - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + radius)));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (distanceSquared(x + 0.5, y + 0.5, a, b) <= radius * radius)
                        ink[static_cast<std::size_t>(y) * n + x] = 1;
        }
    }

    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            int inside = 0, inked = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const int x = px * samples + sx, y = py * samples + sy;
                    // Samples outside the rounded square are not counted at all, so the edges fade
                    // in alpha and are not darkened by the ink.
                    if (!inSquare(x + 0.5, y + 0.5, n)) continue;
                    ++inside;
                    inked += ink[static_cast<std::size_t>(y) * n + x];
                }
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(py) * size + px) * 4];
            // The vector starts as zeros, so a pixel with no inside sample stays transparent
            // black.
            if (inside == 0) continue;   // transparent black
            const auto mix = [&](int inkPart, int backgroundPart) {
                // A rounded weighted mean. With 64 inside and 16 inked, red is (255 * 16 + 0 * 48
                // + 32) / 64 = 64.
                return static_cast<std::uint8_t>((inkPart * inked + backgroundPart * (inside - inked) + inside / 2) / inside);
            };
            out[0] = mix(kInk.r, kBackground.r);
            out[1] = mix(kInk.g, kBackground.g);
            out[2] = mix(kInk.b, kBackground.b);
            // Alpha is the rounded share of samples inside the square. The colour above is not
            // multiplied by it.
            out[3] = static_cast<std::uint8_t>((255 * inside + samples * samples / 2) / (samples * samples));
        }
    return rgba;
}

}  // namespace icon
