// The screen picture: the cursor's lines and blink phases, and the text screen drawn
// with the 8 x 16 font.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "frontends/picture/screen_picture.h"
#include "frontends/picture/text_cursor.h"
#include "frontends/picture/text_font.h"
#include "platform/screen_model.h"

namespace picture {
namespace {

TEST(TextCursor, ShapesBecomeTheLinesOfASixteenLineCell) {
    struct Case {
        std::uint16_t shape;
        std::optional<CursorLines> lines;
    };
    const Case cases[] = {
        {0x0607, CursorLines{13, 14}},   // the normal underline
        {0x0707, CursorLines{14, 14}},
        {0x0507, CursorLines{12, 14}},   // three lines keep three
        {0x0007, CursorLines{0, 15}},    // the block
        {0x0207, CursorLines{2, 15}},
        {0x0407, CursorLines{8, 15}},    // the lower half
        {0x0001, CursorLines{0, 1}},     // near the top: as it is
        {0x0303, CursorLines{3, 3}},
        {0x0D0E, CursorLines{13, 14}},   // values for 16 lines land where they belong
        {0x000F, CursorLines{0, 15}},
        {0x001F, CursorLines{0, 15}},    // the end is cut to the cell
        {0x2607, std::nullopt},          // hidden bit
        {0x2000, std::nullopt},
        {0x0706, std::nullopt},          // start after end
        {0x1010, std::nullopt},          // start below the cell
    };
    for (const Case& c : cases) EXPECT_EQ(cursorLines(c.shape), c.lines) << std::hex << c.shape;
}

TEST(TextCursor, BlinkPhasesFollowSeventyHertzFrames) {
    // Frame 16 starts at 228.57 ms, frame 32 at 457.14 ms, frame 64 at 914.29 ms.
    EXPECT_TRUE(cursorBlinkOn(0));
    EXPECT_TRUE(cursorBlinkOn(228));
    EXPECT_FALSE(cursorBlinkOn(229));
    EXPECT_FALSE(cursorBlinkOn(457));
    EXPECT_TRUE(cursorBlinkOn(458));
    EXPECT_TRUE(textBlinkOn(457));
    EXPECT_FALSE(textBlinkOn(458));
    EXPECT_FALSE(textBlinkOn(914));
    EXPECT_TRUE(textBlinkOn(915));
    EXPECT_EQ(msUntilBlinkChange(0), 229u);
    EXPECT_EQ(msUntilBlinkChange(228), 1u);
    EXPECT_EQ(msUntilBlinkChange(229), 229u);
    EXPECT_EQ(msUntilBlinkChange(300), 158u);
    for (std::uint64_t t = 0; t < 2000; ++t) {
        const std::uint64_t next = t + msUntilBlinkChange(t);
        EXPECT_EQ(cursorBlinkOn(next - 1), cursorBlinkOn(t)) << t;
        EXPECT_NE(cursorBlinkOn(next), cursorBlinkOn(t)) << t;
    }
}

// Rows of an 8-dot glyph as the picture shows them: '#' for the foreground colour,
// '.' for the background, '?' for anything else.
std::string cellRows(const Image& image, int column, int row, platform::Rgb fg, platform::Rgb bg) {
    std::string out;
    for (int y = 0; y < kGlyphHeight; ++y) {
        for (int x = 0; x < kGlyphWidth; ++x) {
            const platform::Rgb c = image.at((column - 1) * 8 + x, (row - 1) * 16 + y);
            out += c == fg ? '#' : c == bg ? '.' : '?';
        }
        out += '\n';
    }
    return out;
}

std::string blankCell() {
    std::string s;
    for (int y = 0; y < kGlyphHeight; ++y) s += "........\n";
    return s;
}

class TextPicture : public testing::Test {
protected:
    TextPicture() {
        for (auto& cell : model.text.cells) cell = {' ', 0x07};
    }
    platform::PcModel model;
    Image image;
    const platform::Rgb black = platform::standardColor(0), grey = platform::standardColor(7),
                        blue = platform::standardColor(1), yellow = platform::standardColor(14);
};

TEST_F(TextPicture, EachCellIsItsGlyphInItsColours) {
    model.text.at(3, 2) = {'A', 0x1E};
    model.text.at(80, 25) = {0xC9, 0x1E};   // a double-line frame corner, last cell
    model.text.cursorShape = 0x2000;
    render(model, image, true);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 400);
    ASSERT_EQ(image.rgba.size(), 640u * 400 * 4);
    EXPECT_EQ(cellRows(image, 3, 2, yellow, blue),
              "........\n"
              "........\n"
              "...#....\n"
              "..###...\n"
              ".##.##..\n"
              "##...##.\n"
              "##...##.\n"
              "#######.\n"
              "##...##.\n"
              "##...##.\n"
              "##...##.\n"
              "##...##.\n"
              "........\n"
              "........\n"
              "........\n"
              "........\n");
    EXPECT_EQ(cellRows(image, 80, 25, yellow, blue),
              "........\n"
              "........\n"
              "........\n"
              "........\n"
              "........\n"
              "........\n"
              "..######\n"
              "..##....\n"
              "..##.###\n"
              "..##.##.\n"
              "..##.##.\n"
              "..##.##.\n"
              "..##.##.\n"
              "..##.##.\n"
              "..##.##.\n"
              "..##.##.\n");
    // Every byte is opaque and the blank cells are black.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) ASSERT_EQ(image.rgba[i], 255) << i;
    EXPECT_EQ(cellRows(image, 1, 1, grey, black), blankCell());
}

TEST_F(TextPicture, TheBlinkBitHidesTheGlyphInItsOffPhaseAndIsNoBrightBackground) {
    model.text.at(10, 5) = {0xDB, 0x9E};   // full block, blinking yellow on blue
    model.text.cursorShape = 0x2000;
    render(model, image, true, true);
    EXPECT_EQ(cellRows(image, 10, 5, yellow, blue).find_first_not_of("#\n"), std::string::npos);
    render(model, image, true, false);
    EXPECT_EQ(cellRows(image, 10, 5, yellow, blue).find_first_not_of(".\n"), std::string::npos);
}

TEST_F(TextPicture, TheCursorIsDrawnFromItsShapeInTheCellsForeground) {
    model.text.at(5, 3) = {' ', 0x1E};
    model.text.cursorX = 5;
    model.text.cursorY = 3;
    const std::string blank = "........\n";
    const std::string line = "########\n";
    struct Case {
        std::uint16_t shape;
        bool on;
        int first, last;   // lines expected lit, first > last for none
    };
    const Case cases[] = {
        {0x0607, true, 13, 14}, {0x0007, true, 0, 15}, {0x0607, false, 1, 0},
        {0x2607, true, 1, 0},   {0x0706, true, 1, 0},
    };
    for (const Case& c : cases) {
        model.text.cursorShape = c.shape;
        render(model, image, c.on);
        std::string expected;
        for (int y = 0; y < 16; ++y) expected += y >= c.first && y <= c.last ? line : blank;
        EXPECT_EQ(cellRows(image, 5, 3, yellow, blue), expected) << std::hex << c.shape << " on " << c.on;
    }
    // A cursor off the screen draws nothing and breaks nothing.
    model.text.cursorX = 81;
    model.text.cursorShape = 0x0007;
    render(model, image, true);
    EXPECT_EQ(cellRows(image, 80, 3, grey, black), blankCell());
}

TEST(ScreenPicture, GraphicsOnShowsTheFramebufferThroughItsPaletteAtItsOwnSize) {
    platform::PcModel model;
    model.text.at(1, 1) = {'A', 0x1E};
    platform::GraphicsScreen& g = model.graphics;
    g.active = true;
    g.width = 320;
    g.height = 200;
    g.colorCount = 4;
    g.pixels.assign(320 * 200 - 10, 2);   // short: the rest reads as colour 0
    g.pixels[0] = 0;
    g.pixels[1] = 3;
    g.pixels[2] = 0x13;                   // beyond the palette: its low four bits
    g.palette[0] = {1, 2, 3};
    g.palette[2] = {200, 100, 50};
    g.palette[3] = {9, 8, 7};
    EXPECT_EQ(pictureSize(model), (PictureSize{320, 200}));
    Image image;
    render(model, image, true);
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 200);
    EXPECT_EQ(image.at(0, 0), (platform::Rgb{1, 2, 3}));
    EXPECT_EQ(image.at(1, 0), (platform::Rgb{9, 8, 7}));
    EXPECT_EQ(image.at(2, 0), (platform::Rgb{9, 8, 7}));
    EXPECT_EQ(image.at(100, 100), (platform::Rgb{200, 100, 50}));
    EXPECT_EQ(image.at(319, 199), (platform::Rgb{1, 2, 3}));

    // A graphics screen without a size is not drawn: the text screen is.
    g.width = 0;
    EXPECT_EQ(pictureSize(model), (PictureSize{640, 400}));
    render(model, image, true);
    EXPECT_EQ(image.width, 640);
    g.active = false;
    g.width = 320;
    EXPECT_EQ(pictureSize(model), (PictureSize{640, 400}));
}

TEST(TextFont, EveryCharacterButTheBlanksHasInkAndTheFrameCharactersDiffer) {
    const auto& font = textFont8x16();
    for (int c = 0; c < 256; ++c) {
        bool ink = false;
        for (auto row : font[c]) ink = ink || row != 0;
        EXPECT_EQ(ink, !(c == 0 || c == 32 || c == 255)) << c;
    }
    EXPECT_NE(font[0xC9], font[0xDA]);   // double and single corners
    EXPECT_NE(font[0x10], font[0x11]);
}

}  // namespace
}  // namespace picture
