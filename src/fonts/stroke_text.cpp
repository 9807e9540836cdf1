/*
 * Measures and places stroked text. stringWidth and fontHeight give the unscaled extent,
 * startPoint scales it with floorDiv and moves the reference point by the justification, and
 * scaled converts each glyph coordinate for drawStrokes.
 */
#include "fonts/stroke_text.h"

namespace fonts {

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // Rounds toward minus infinity: floorDiv(-7, 2) gives -4, where plain division gives -3.
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}

std::uint16_t stringWidth(const StrokeSection& font, const char* text) {
    std::uint16_t total = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        const auto code = static_cast<std::uint8_t>(*p);
        if (font.contains(code)) total = static_cast<std::uint16_t>(total + font.width(code));
    }
    return total;
}

std::uint8_t fontHeight(const StrokeSection& font) {
    return static_cast<std::uint8_t>(font.capital() - font.descender());
}

Point startPoint(const StrokeSection& font, const Scale& scale, const Justification& justify, int x, int y,
                 const char* text) {
    const std::int64_t width = floorDiv(std::int64_t{stringWidth(font, text)} * scale.multX, scale.divX);
    const std::int64_t height = floorDiv(std::int64_t{fontHeight(font)} * scale.multY, scale.divY);
    Point p{x, y};
    switch (justify.horizontal) {
    // Centring a width of 101 gives 50 - 1 = 49, so the text starts at x - 49.
    case kCentreH: p.x = x - (floorDiv(width, 2) - 1); break;
    case kRight: p.x = x - width; break;
    default: break;
    }
    switch (justify.vertical) {
    case kCentreV: p.y = y + floorDiv(height, 2); break;
    case kTop: p.y = y + height; break;
    default: break;
    }
    return p;
}

int scaled(int v, int mult, int div) {
    // The result truncates toward zero, so scaled(-7, 1, 2) gives -3, then wraps into 16 bits.
    return static_cast<std::int16_t>(std::int64_t{v} * mult / div);
}

}  // namespace fonts
