#pragma once
// Laying out and drawing a string in a stroked font: measuring it, the start point
// that the justification gives, and the record walk that turns each glyph into lines.
// The arithmetic is that of the PC's graphics library, byte for byte: 16-bit width
// sums, 8-bit heights, floor for the scaled measures, truncation toward zero into 16
// bits for each scaled coordinate.
#include <cstdint>

#include "fonts/font_image.h"

namespace fonts {

// multX/divX across, multY/divY down; divisors are never 0 here.
struct Scale {
    int multX = 1, divX = 1, multY = 1, divY = 1;
};

enum Horizontal { kLeft = 0, kCentreH = 1, kRight = 2 };
enum Vertical { kBottom = 0, kCentreV = 1, kTop = 2 };

struct Justification {
    int horizontal = kLeft;
    int vertical = kTop;
};

std::int64_t floorDiv(std::int64_t a, std::int64_t b);

// The unsigned 16-bit sum of the widths of the characters that belong to the font.
std::uint16_t stringWidth(const StrokeSection& font, const char* text);
// Capital height minus descender depth, as an unsigned byte.
std::uint8_t fontHeight(const StrokeSection& font);

struct Point {
    std::int64_t x = 0, y = 0;
};

// Where the origin line of the first glyph begins for text justified at (x, y).
Point startPoint(const StrokeSection& font, const Scale& scale, const Justification& justify, int x, int y,
                 const char* text);

// A grid coordinate scaled: v * mult / div truncated toward zero, kept as a signed
// 16-bit value.
int scaled(int v, int mult, int div);

// Draws text with its origin line starting at start; calls line(x1, y1, x2, y2) with
// screen coordinates (y downwards) for every draw record.
template <typename Line>
void drawStrokes(const StrokeSection& font, const Scale& scale, Point start, const char* text, Line line) {
    Point origin = start;
    for (const char* p = text; *p != '\0'; ++p) {
        const auto code = static_cast<std::uint8_t>(*p);
        if (!font.contains(code)) continue;
        int penX = 0, penY = 0;
        font.forEachRecord(code, [&](const StrokeRecord& r) {
            switch (r.op) {
            case RecordOp::Move:
                penX = scaled(r.x, scale.multX, scale.divX);
                penY = scaled(r.y, scale.multY, scale.divY);
                break;
            case RecordOp::Draw: {
                const int toX = scaled(r.x, scale.multX, scale.divX);
                const int toY = scaled(r.y, scale.multY, scale.divY);
                line(origin.x + penX, origin.y - penY, origin.x + toX, origin.y - toY);
                penX = toX;
                penY = toY;
                break;
            }
            case RecordOp::Scan: break;
            case RecordOp::End:
                origin.x += penX;
                origin.y -= penY;
                break;
            }
        });
    }
}

}  // namespace fonts
