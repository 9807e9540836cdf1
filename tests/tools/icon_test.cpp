// The application icon: a hand sign's strokes on a rounded square, as pixels of any
// size and as an SVG.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hand_icon.h"

namespace {

struct Pixel {
    int r, g, b, a;
};
// Pixels are row-major, 4 bytes each; in a 16-pixel icon, (1, 2) starts at (2 × 16 + 1) × 4 = 132.
Pixel at(const std::vector<std::uint8_t>& rgba, int size, int x, int y) {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The next search starts one past the last match, so overlapping matches are counted too.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(HandIcon, EverySizeIsTheRoundedSquareWithTheHandInside) {
    const icon::HandIcon hand = icon::handIcon('5');
    ASSERT_FALSE(hand.strokes.empty());
    // Every point stays inside 0.1..0.9 of the unit square, clear of the rounded corners.
    for (const icon::Polyline& line : hand.strokes)
        for (const icon::Point& p : line) {
            EXPECT_GT(p.x, 0.1);
            EXPECT_LT(p.x, 0.9);
            EXPECT_GT(p.y, 0.1);
            EXPECT_LT(p.y, 0.9);
        }
    // Below 32 pixels a corner pixel may be partly covered by the blended edge, so alpha under 32
    // is allowed; larger icons need alpha 0.
    for (const int size : {16, 32, 48, 64, 128, 192, 256, 512}) {
        const std::vector<std::uint8_t> rgba = icon::iconPixels(hand, size);
        ASSERT_EQ(rgba.size(), static_cast<std::size_t>(size) * size * 4) << size;
        // Transparent in the corners; the rest the background and the hand's strokes,
        // yellow, blended at their edges.
        EXPECT_LT(at(rgba, size, 0, 0).a, size < 32 ? 32 : 1) << size;
        EXPECT_LT(at(rgba, size, size - 1, size - 1).a, size < 32 ? 32 : 1) << size;
        int background = 0, ink = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Pixel p = at(rgba, size, x, y);
                // Background is exactly opaque 0, 0, 0xAA; blended edge pixels match neither
                // count.
                if (p.r == 0 && p.g == 0 && p.b == 0xAA && p.a == 255) ++background;
                // Ink is any opaque pixel with red above 0x80.
                if (p.r > 0x80 && p.a == 255) ++ink;
            }
        // The background fills more than a third of the icon, and the strokes more than two
        // pixels' worth per row but less than a third.
        EXPECT_GT(background, size * size / 3) << size;
        EXPECT_GT(ink, 2 * size) << size;
        EXPECT_LT(ink, size * size / 3) << size;
    }
}

TEST(HandIcon, TheSvgDrawsEveryStrokeAsARoundCappedPath) {
    const icon::HandIcon hand = icon::handIcon('5');
    const std::string svg = icon::iconSvg(hand);
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\"", 0), 0u);
    // One path per stroke, each starting with M.
    EXPECT_EQ(count(svg, "<path d=\"M"), hand.strokes.size());
    std::size_t points = 0;
    // A polyline of n points gives one M and n - 1 L commands.
    for (const icon::Polyline& line : hand.strokes) points += line.size() - 1;
    EXPECT_EQ(count(svg, " L"), points);
    EXPECT_NE(svg.find("stroke-linecap=\"round\""), std::string::npos);
    // The last 7 characters are the closing tag and a newline.
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(HandIcon, ACodeWithoutASignHasNoStrokes) {
    // 0x01 is a code with no sign, so the icon has no strokes.
    EXPECT_TRUE(icon::handIcon(0x01).strokes.empty());
}

}  // namespace
