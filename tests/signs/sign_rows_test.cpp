// The fitting rule of a whole line of signs: which magnification, or which rows, a
// line gets on each screen, measured with the built-in hand-sign font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/builtin_fonts.h"
#include "fonts/font_image.h"
#include "signs/sign_rows.h"

namespace {

fonts::StrokeSection handFont() {
    const auto image = fonts::handSignFontImage();
    return fonts::StrokeSection::of(image, *fonts::checkFontImage(image).header);
}

struct Screen {
    const char* name;
    int width, height;
};
constexpr Screen kCga{"CGA", 320, 200}, kEga{"EGA", 640, 350}, kVga{"VGA", 640, 480};

std::vector<std::string> rowsOf(const std::string& line, const signs::SignRows& fit) {
    std::vector<std::string> out;
    for (int i = 0; i < fit.count; ++i) {
        const signs::RowSpan r = fit.rows[static_cast<std::size_t>(i)];
        out.push_back(line.substr(static_cast<std::size_t>(r.begin), static_cast<std::size_t>(r.end - r.begin)));
    }
    return out;
}

TEST(SignRows, LineAgainstScreenAndSizeGivesMagnificationOrRows) {
    // Widths: A 47, B 40, C 61, D 44, E 40, F 46, G 55, H 56, I 42, J 58, K 48, L 52,
    // O 50, R 39, U 41, W 49, Y 57, space 16.
    struct Case {
        Screen screen;
        int handSize;
        std::string line;
        int magnification;
        std::vector<std::string> rows;
    };
    const std::string quick = "THE QUICK BROWN FOX JUMPS OVER THE LAZY";     // 39 characters, 1620 units
    const std::string fox = "THE QUICK BROWN FOX JUMPS OVER THE";             // 34 characters, 1393 units
    const Case cases[] = {
        // fits at handSize: one row, as it always was
        {kVga, 3, "HI U", 3, {"HI U"}},
        {kVga, 3, "", 3, {""}},
        {kEga, 12, "A", 12, {"A"}},
        // the largest magnification at which the row is no wider than the screen
        {kVga, 3, "HI YOU", 2, {"HI YOU"}},          // 262 units: 786 > 640, 524
        {kVga, 12, "AB", 7, {"AB"}},                 // 87 units: 609 <= 640 < 696
        {kCga, 3, "HI YOU", 1, {"HI YOU"}},
        {kCga, 1, "HELLO", 1, {"HELLO"}},            // 250
        // too wide at 1: rows broken at spaces
        {kCga, 1, "HELLO WORLD", 1, {"HELLO", "WORLD"}},
        {kCga, 2, "  HELLO WORLD  ", 1, {"  HELLO", "WORLD  "}},
        {kVga, 3, quick, 1, {"THE QUICK BROWN", "FOX JUMPS OVER", "THE LAZY"}},
        {kEga, 1, quick, 1, {"THE QUICK BROWN", "FOX JUMPS OVER", "THE LAZY"}},
        // a word wider than a row starts a row and runs on
        {kCga, 2, "ABCDEFGHIJKL", 1, {"ABCDEF", "GHIJKL"}},
        {kCga, 1, "HI ABCDEFGHIJ", 1, {"HI", "ABCDEF", "GHIJ"}},
        // at spaces it would take 7 rows, and CGA's 200 lines hold 5 of 40: every row
        // is filled, words broken where a row is full
        {kCga, 1, fox, 1, {"THE QUI", "CK BROW", "N FOX JU", "MPS OVE", "R THE"}},
        {kCga, 1, std::string(35, 'C'), 1,
         {"CCCCC", "CCCCC", "CCCCC", "CCCCC", "CCCCC", "CCCCC", "CCCCC"}},
    };
    const fonts::StrokeSection font = handFont();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen.name) + " size " + std::to_string(c.handSize) + " '" + c.line + "'");
        const signs::SignRows fit = signs::fitSignRows(c.line, font, c.handSize, c.screen.width, c.screen.height);
        EXPECT_EQ(fit.magnification, c.magnification);
        EXPECT_EQ(rowsOf(c.line, fit), c.rows);
    }
}

TEST(SignRows, RowsStandOnTheScreenCentredOnHandY) {
    struct Case {
        Screen screen;
        int handY, count;
        std::vector<int> ys;
    };
    const Case cases[] = {
        {kVga, 230, 1, {230}},
        {kVga, 230, 3, {182, 230, 278}},              // 6/5 of the 40-pixel height apart
        {kCga, 90, 2, {66, 114}},
        {kCga, 90, 5, {20, 60, 100, 140, 180}},       // closer: the block fills the screen
        {kCga, 90, 7, {20, 46, 72, 98, 124, 150, 176}},
        {kEga, 165, 8, {20, 64, 108, 152, 196, 240, 284, 328}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen.name) + " " + std::to_string(c.count) + " rows");
        std::vector<int> ys;
        for (int i = 0; i < c.count; ++i) ys.push_back(signs::signRowY(i, c.count, c.handY, 40, c.screen.height));
        EXPECT_EQ(ys, c.ys);
    }
}

}  // namespace
