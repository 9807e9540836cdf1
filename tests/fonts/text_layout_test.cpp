// Where stroked text lands on the screen: scaling, justification, the advance from
// glyph to glyph, characters outside the font, and the bitmap font.
#include <algorithm>
#include <cstring>

#include "font_fixtures.h"
#include "fonts/font_table.h"
#include "fonts/stroke_text.h"
#include "platform/bitmap_font.h"

namespace {

using namespace fonts_test;

class TextLayoutTest : public FontsTest {
protected:
    void SetUp() override {
        FontsTest::SetUp();
        image_ = compileFont(kHandMetrics);
        ASSERT_EQ(fonts::registerFontImage(image_.data(), image_.size()), 3);
        openVga();
    }
    void handStyle(int multX, int divX, int multY, int divY, int h = 1, int v = 1) {
        fonts::settextstyle(3, 0, 0);
        fonts::settextjustify(h, v);
        fonts::setusercharsize(multX, divX, multY, divY);
    }
    std::vector<std::uint8_t> image_;
};

TEST_F(TextLayoutTest, SignCentredAtScaleThreeLandsWhereTheLayoutSays) {
    // T' = 141, x0 = 320 - (70 - 1) = 251; H' = 120, y0 = 290: the stroke from (10, 0)
    // to (10, 27) runs from (281, 290) up to (281, 209).
    handStyle(3, 1, 3, 1);
    fonts::outtextxy(320, 230, "A");
    EXPECT_EQ(litPixels(), column(281, 209, 290));
}

TEST_F(TextLayoutTest, TwoSignsAdvanceByTheFirstGlyphsClosingMove) {
    // AB at scale 2: T = 86, T' = 172, x0 = 320 - 85 = 235; B starts 94 pixels right.
    handStyle(2, 1, 2, 1);
    fonts::outtextxy(320, 230, "AB");
    auto expected = column(235 + 20, 270 - 54, 270);
    auto b = column(235 + 94 + 2, 270 - 40, 270);
    expected.insert(expected.end(), b.begin(), b.end());
    std::sort(expected.begin(), expected.end(), [](auto p, auto q) { return std::tie(p.second, p.first) < std::tie(q.second, q.first); });
    EXPECT_EQ(litPixels(), expected);
}

TEST_F(TextLayoutTest, JustificationTable) {
    // The glyph A at 1:1 (T' = 47, H' = 40): its stroke is at x0 + 10, from y0 - 27 to y0.
    struct Case {
        int horizontal, vertical, x0, y0;
    };
    const Case cases[] = {
        {0, 0, 100, 200}, {1, 0, 100 - 22, 200}, {2, 0, 100 - 47, 200},
        {0, 1, 100, 220}, {0, 2, 100, 240},      {1, 1, 78, 220},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "justify " << c.horizontal << "," << c.vertical);
        platform::cleardevice();
        fonts::settextstyle(3, 0, 4);
        fonts::settextjustify(c.horizontal, c.vertical);
        fonts::outtextxy(100, 200, "A");
        EXPECT_EQ(litPixels(), column(c.x0 + 10, c.y0 - 27, c.y0));
    }
}

TEST_F(TextLayoutTest, UnevenScaleFloorsTheMeasuresAndTruncatesThePoints) {
    // (s + 2)/1 across and (s + 2)/2 down with s = 1: H' = floor(120 / 2) = 60 and
    // y0 = 230 + 30; T' = 141, x0 = 320 - 69. The glyph D's stroke from (5, -7) to
    // (5, 7): Y(-7) = trunc(-21 / 2) = -10 (floor would give -11), Y(7) = 10.
    handStyle(3, 1, 3, 2);
    fonts::outtextxy(320, 230, "A");
    EXPECT_EQ(litPixels(), column(251 + 30, 260 - 40, 260));  // Y(27) = trunc(81 / 2) = 40
    platform::cleardevice();
    fonts::settextjustify(0, 0);
    fonts::outtextxy(100, 100, "D");
    EXPECT_EQ(litPixels(), column(115, 90, 110));
}

TEST_F(TextLayoutTest, CharactersOutsideTheFontAreNeitherMeasuredNorDrawnNorAdvance) {
    // Code 255 is outside (first 1, count 254): "A\xff" centres like "A". Code 127 has
    // no glyph: width 0, so it is not measured, yet its records (code 1's) move the pen
    // 28 units.
    handStyle(1, 1, 1, 1);
    fonts::outtextxy(320, 230, "A\xff");
    const auto justA = litPixels();
    EXPECT_EQ(justA, column(320 - 22 + 10, 250 - 27, 250));
    platform::cleardevice();
    fonts::outtextxy(320, 230, "\xff" "A");
    EXPECT_EQ(litPixels(), justA);

    platform::cleardevice();
    fonts::settextjustify(0, 0);
    fonts::outtextxy(100, 100, "\x7f" "B");
    EXPECT_EQ(litPixels(), column(100 + 28 + 1, 80, 100));

    platform::cleardevice();
    fonts::outtextxy(100, 100, "");
    EXPECT_TRUE(litPixels().empty());
}

TEST_F(TextLayoutTest, SizeStepsFourAndSevenAreOneAndTwoToOne) {
    fonts::settextjustify(0, 0);
    fonts::settextstyle(3, 0, 4);
    fonts::outtextxy(100, 100, "A");
    EXPECT_EQ(litPixels(), column(110, 73, 100));
    platform::cleardevice();
    fonts::settextstyle(3, 0, 7);
    fonts::outtextxy(100, 100, "A");
    EXPECT_EQ(litPixels(), column(120, 46, 100));
}

TEST_F(TextLayoutTest, UserScaleAppliesAtOnceAndToLaterSizeZeroSelections) {
    fonts::settextjustify(0, 0);
    fonts::settextstyle(3, 0, 4);
    fonts::setusercharsize(2, 0, 2, 0);  // a divisor of 0 counts as 1
    fonts::outtextxy(100, 100, "A");
    EXPECT_EQ(litPixels(), column(120, 46, 100));

    platform::cleardevice();
    fonts::settextstyle(3, 0, 4);
    fonts::settextstyle(3, 0, 0);
    fonts::outtextxy(100, 100, "A");
    EXPECT_EQ(litPixels(), column(120, 46, 100));
}

TEST(StrokeArithmetic, ScaledCoordinatesTruncateTowardZeroIntoSixteenBits) {
    struct Case {
        int v, mult, div, expected;
    };
    const Case cases[] = {
        {27, 3, 2, 40}, {-7, 3, 2, -10}, {-7, 3, -2, 10}, {63, 1, 1, 63},
        {63, 1000, 1, static_cast<std::int16_t>(63000)},  // past 16 bits the value wraps
        {-64, 100000, 1, static_cast<std::int16_t>(-6400000)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fonts::scaled(c.v, c.mult, c.div), c.expected) << c.v << " * " << c.mult << " / " << c.div;
}

TEST(StrokeArithmetic, RangeTestUsesTheCountsLowByteModulo256) {
    struct Case {
        int first, count, code;
        bool inside;
    };
    const Case cases[] = {
        {1, 254, 0, false},  {1, 254, 1, true},    {1, 254, 254, true}, {1, 254, 255, false},
        {200, 100, 255, true}, {200, 100, 43, true}, {200, 100, 44, false}, {200, 100, 199, false},
        {0, 256, 0, false},  {32, 258, 33, true},  {32, 258, 34, false}, {65, 0, 65, false},
    };
    for (const Case& c : cases) {
        std::uint8_t header[16] = {'+', static_cast<std::uint8_t>(c.count & 0xFF),
                                   static_cast<std::uint8_t>(c.count >> 8), 0, static_cast<std::uint8_t>(c.first)};
        const fonts::StrokeSection section(header);
        EXPECT_EQ(section.contains(static_cast<std::uint8_t>(c.code)), c.inside)
            << "first " << c.first << " count " << c.count << " code " << c.code;
    }
}

TEST(StrokeArithmetic, WidthSumAndHeightWrapLikeTheirFields) {
    // 300 glyphs of width 255 sum to 76500, kept as 76500 - 65536 = 10964.
    const auto image = fonts_test::compileFont("font SANS\nfirst 65\ncount 1\nglyph 'A' width 255 end\n");
    const auto header = *fonts::checkFontImage(image).header;
    const fonts::StrokeSection section = fonts::StrokeSection::of(image, header);
    const std::string text(300, 'A');
    EXPECT_EQ(fonts::stringWidth(section, text.c_str()), 10964);

    struct Case {
        int capital, descender, height;
    };
    const Case cases[] = {{40, 0, 40}, {7, -2, 9}, {127, -128, 255}, {-10, 0, 246}};
    for (const Case& c : cases) {
        std::uint8_t bytes[16] = {'+'};
        bytes[8] = static_cast<std::uint8_t>(c.capital);
        bytes[10] = static_cast<std::uint8_t>(c.descender);
        EXPECT_EQ(fonts::fontHeight(fonts::StrokeSection(bytes)), c.height);
    }
}

TEST_F(TextLayoutTest, BitmapFontDrawsEachDotAsAnNByNSquareJustifiedLikeStrokes) {
    // Size 2: every character 16 x 16; centred at (320, 100) the text "Hi" is 32 wide,
    // so its cell starts at x = 320 - 15, and its rows span y = 100 - 8 to 100 + 7.
    fonts::settextstyle(0, 0, 2);
    fonts::settextjustify(1, 1);
    fonts::outtextxy(320, 100, "Hi");
    const auto& font = platform::bitmapFont8x8();
    std::vector<std::pair<int, int>> expected;
    for (int y = 92; y < 108; ++y)
        for (int x = 305; x < 337; ++x) {
            const int ch = x < 321 ? 'H' : 'i';
            const int col = ((x - 305) % 16) / 2, row = (y - 92) / 2;
            if (font[ch][row] & (0x80 >> col)) expected.emplace_back(x, y);
        }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(litPixels(), expected);
}

TEST_F(TextLayoutTest, DrawsInTheCurrentColourAndClipsAtTheScreenEdge) {
    platform::setcolor(4);
    fonts::settextjustify(0, 0);
    fonts::settextstyle(3, 0, 0);
    fonts::setusercharsize(30, 1, 30, 1);  // A's stroke: x = 300 + 10 * 30, y = 470 - 27 * 30
    fonts::outtextxy(300, 470, "A");
    EXPECT_EQ(litPixels(), column(600, 0, 470));
    EXPECT_EQ(platform::pc().graphics.pixel(600, 470), 4);
}

}  // namespace

// Each string drawn is kept beside the pixels with its font, size, colour and box,
// and every pixel it lit lies in that box.
TEST_F(TextLayoutTest, StringsDrawnAreKeptWithTheirBoxes) {
    struct Case {
        int font, size, horizontal, vertical;
        platform::Magnification userScale;
        int x, y;
        const char* text;
        platform::GraphicsText expected;
    };
    const Case cases[] = {
        // Centred at scale 3: x0 = 251 and the origin line at 290, 40 units up and down to it.
        {3, 0, 1, 1, {3, 1, 3, 1}, 320, 230, "A", {251, 170, 141, 121, "SANS", {3, 1, 3, 1}, 12, "A"}},
        // Size step 7 is twice the font's own size, whatever the user scale.
        {3, 7, 0, 0, {5, 1, 5, 2}, 100, 100, "AB", {100, 20, 172, 81, "SANS", {2, 1, 2, 1}, 12, "AB"}},
        {3, 0, 0, 0, {6, 2, 5, 2}, 100, 100, "B", {100, 0, 117, 101, "SANS", {3, 1, 5, 2}, 12, "B"}},
        // The bitmap font: its cells, the row under them being y.
        {0, 2, 0, 0, {1, 1, 1, 1}, 10, 435, "Hi", {10, 419, 32, 16, "BITMAP", {2, 1, 2, 1}, 12, "Hi"}},
        {0, 1, 1, 1, {1, 1, 1, 1}, 320, 240, "Hi", {313, 236, 16, 8, "BITMAP", {1, 1, 1, 1}, 12, "Hi"}},
        // A font that cannot be had draws in the bitmap font at size 1.
        {5, 4, 0, 0, {1, 1, 1, 1}, 50, 60, "x", {50, 52, 8, 8, "BITMAP", {1, 1, 1, 1}, 12, "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        platform::cleardevice();
        platform::setcolor(12);
        fonts::setusercharsize(c.userScale.multX, c.userScale.divX, c.userScale.multY, c.userScale.divY);
        fonts::settextstyle(c.font, 0, c.size);
        fonts::settextjustify(c.horizontal, c.vertical);
        fonts::outtextxy(c.x, c.y, c.text);
        const auto& texts = platform::pc().graphics.texts;
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], c.expected);
        const platform::GraphicsText& box = texts[0];
        const auto lit = litPixels();
        EXPECT_FALSE(lit.empty());
        for (const auto& [x, y] : lit) {
            EXPECT_TRUE(x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height) << x << "," << y;
        }
    }
}
