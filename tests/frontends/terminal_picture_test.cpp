// Layout of the terminal screen and the graphics picture as terminal symbols.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "frontends/terminal/cell_painter.h"
#include "frontends/terminal/graphics_cells.h"
#include "frontends/terminal/graphics_text_cells.h"
#include "frontends/terminal/picture_fit.h"
#include "frontends/terminal/picture_regions.h"
#include "frontends/terminal/picture_reduction.h"
#include "frontends/terminal/screen_view.h"

namespace terminal {
namespace {

platform::GraphicsScreen blankScreen(int width, int height) {
    platform::GraphicsScreen s;
    s.active = true;
    s.width = width;
    s.height = height;
    s.colorCount = 16;
    s.pixels.assign(static_cast<std::size_t>(width) * height, 0);
    for (int n = 0; n < 16; ++n) s.palette[n] = platform::standardColor(n);
    return s;
}

void setPixel(platform::GraphicsScreen& s, int x, int y, std::uint8_t color) {
    s.pixels[static_cast<std::size_t>(y) * s.width + x] = color;
}

TEST(TerminalLayout, PictureKeepsFourToThreeAndIsCentred) {
    struct Case {
        int columns, rows;
        CellRect expected;
    };
    const Case cases[] = {
        {100, 30, {10, 0, 80, 30}},   // wide terminal: height decides
        {80, 25, {6, 0, 67, 25}},     // the smallest terminal accepted
        {80, 60, {0, 15, 80, 30}},    // tall terminal: width decides
        {240, 90, {0, 0, 240, 90}},
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitPicture(c.columns, c.rows), c.expected) << c.columns << " x " << c.rows;
}

TEST(TerminalLayout, TextScreenCentredAndSizeLimit) {
    EXPECT_EQ(placeTextScreen(100, 30), (CellRect{10, 2, 80, 25}));
    EXPECT_EQ(placeTextScreen(80, 25), (CellRect{0, 0, 80, 25}));
    EXPECT_EQ(placeTextScreen(60, 20), (CellRect{0, 0, 80, 25}));
    EXPECT_TRUE(largeEnough(80, 25));
    EXPECT_FALSE(largeEnough(79, 25));
    EXPECT_FALSE(largeEnough(80, 24));
}

TEST(TerminalLayout, CursorShownOrHiddenByItsShape) {
    EXPECT_EQ(cursorVisibility(0x0607), 1);   // the normal underline
    EXPECT_EQ(cursorVisibility(0x0007), 2);   // a full block
    EXPECT_EQ(cursorVisibility(0x2000), 0);   // the hidden shape
    EXPECT_EQ(cursorVisibility(0x2607), 0);   // hidden bit on a normal shape
    EXPECT_EQ(cursorVisibility(0x0706), 0);   // start line below the end line
}

TEST(PictureReduction, OnePixelLinesSurviveAnyReduction) {
    platform::GraphicsScreen s = blankScreen(640, 480);
    for (int x = 0; x < 640; ++x) setPixel(s, x, 241, 14);
    for (int y = 0; y < 480; ++y) setPixel(s, 3, y, 10);
    // The smallest terminal's picture: 67 x 25 cells of 2 x 3 dots.
    const int wide = 134, high = 75;
    const std::vector<std::uint8_t> dots = reducePicture(s, wide, high);
    ASSERT_EQ(dots.size(), static_cast<std::size_t>(wide * high));
    const int lineRow = 241 * high / 480, lineColumn = 3 * wide / 640;
    for (int y = 0; y < high; ++y)
        for (int x = 0; x < wide; ++x) {
            const std::uint8_t d = dots[y * wide + x];
            if (x == lineColumn)
                EXPECT_EQ(d, 10) << x << "," << y;   // wins over the crossing: more of its pixels
            else if (y == lineRow)
                EXPECT_EQ(d, 14) << x << "," << y;
            else
                EXPECT_EQ(d, 0) << x << "," << y;
        }
}

TEST(PictureReduction, MostCommonLitColourWinsAndBackgroundNeverOutvotesIt) {
    platform::GraphicsScreen s = blankScreen(4, 4);
    setPixel(s, 0, 0, 2);
    setPixel(s, 1, 0, 2);
    setPixel(s, 0, 1, 5);   // top left 2 x 2: two of colour 2, one of 5, one blank
    setPixel(s, 3, 3, 9);   // bottom right 2 x 2: one lit pixel among three blank
    EXPECT_EQ(reducePicture(s, 2, 2), (std::vector<std::uint8_t>{2, 0, 0, 9}));
}

TEST(PictureReduction, FinerGridTakesNearestPixelAndBadSizesGiveNothing) {
    platform::GraphicsScreen s = blankScreen(2, 1);
    setPixel(s, 1, 0, 4);
    EXPECT_EQ(reducePicture(s, 4, 2), (std::vector<std::uint8_t>{0, 0, 4, 4, 0, 0, 4, 4}));
    EXPECT_TRUE(reducePicture(s, 0, 3).empty());
    EXPECT_TRUE(reducePicture(platform::GraphicsScreen{}, 4, 4).empty());
    s.pixels.resize(1);   // fewer pixels than the size says
    EXPECT_TRUE(reducePicture(s, 4, 2).empty());
}

// The six dots of a sextant-style symbol (bit 0 top left, 1 top right, 2 middle left
// ... 5 bottom right), or -1 for a character that is not one.
int sextantBits(char32_t ch) {
    if (ch == U' ') return 0;
    if (ch == U'\u258C') return 21;
    if (ch == U'\u2590') return 42;
    if (ch == U'\u2588') return 63;
    if (ch < 0x1FB00 || ch > 0x1FB3B) return -1;
    // The sextant block leaves out the four patterns that exist as blocks already.
    int bits = static_cast<int>(ch - 0x1FB00) + 1;
    if (bits >= 21) ++bits;
    if (bits >= 42) ++bits;
    return bits;
}

// The eight dots of a braille character (bit 0 top left, 1 top right ... 7 bottom
// right), from the Unicode numbering: dots 1 2 3 7 down the left, 4 5 6 8 down the right.
int brailleBits(char32_t ch) {
    if (ch == U' ') return 0;
    if (ch < 0x2800 || ch > 0x28FF) return -1;
    const unsigned code = static_cast<unsigned>(ch - 0x2800);
    constexpr int kBitOfDot[8] = {0, 2, 4, 1, 3, 5, 6, 7};
    int bits = 0;
    for (int dot = 0; dot < 8; ++dot)
        if (code >> dot & 1) bits |= 1 << kBitOfDot[dot];
    return bits;
}

// Quadrants and half blocks by the corners they fill (bit 0 top left, 1 top right,
// 2 bottom left, 3 bottom right; half blocks 0 top, 1 bottom).
int blockBits(SymbolSet set, char32_t ch) {
    const std::pair<char32_t, int> quadrants[] = {
        {U' ', 0},       {U'\u2598', 1},  {U'\u259D', 2},  {U'\u2580', 3},  {U'\u2596', 4},  {U'\u258C', 5},
        {U'\u259E', 6},  {U'\u259B', 7},  {U'\u2597', 8},  {U'\u259A', 9},  {U'\u2590', 10}, {U'\u259C', 11},
        {U'\u2584', 12}, {U'\u2599', 13}, {U'\u259F', 14}, {U'\u2588', 15}};
    const std::pair<char32_t, int> halves[] = {{U' ', 0}, {U'\u2580', 1}, {U'\u2584', 2}, {U'\u2588', 3}};
    if (set == SymbolSet::Quadrants) {
        for (const auto& [c, bits] : quadrants)
            if (c == ch) return bits;
    } else {
        for (const auto& [c, bits] : halves)
            if (c == ch) return bits;
    }
    return -1;
}

TEST(GraphicsCells, SymbolsReproduceEveryDotOfTheReducedPicture) {
    for (const SymbolSet set : {SymbolSet::Sextants, SymbolSet::Braille, SymbolSet::Quadrants, SymbolSet::HalfBlocks}) {
        SCOPED_TRACE(static_cast<int>(set));
        const DotGrid grid = dotGridOf(set);
        // One pixel a dot, one colour a cell, in a pattern that visits many of the shapes.
        const int columns = 16, rows = 4;
        platform::GraphicsScreen s = blankScreen(columns * grid.across, rows * grid.down);
        std::uint32_t seed = 12345;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                seed = seed * 1103515245u + 12345u;
                const int cell = (y / grid.down) * columns + x / grid.across;
                if ((seed >> 16) & 1) setPixel(s, x, y, static_cast<std::uint8_t>(1 + cell % 15));
            }
        s.palette[0] = platform::standardColor(1);   // a blue background, as after setbkcolor(1)

        GraphicsCells converter;
        const std::vector<SymbolCell>& cells = converter.render(s, columns, rows, set);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(columns * rows));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const SymbolCell& cell = cells[r * columns + c];
                const int bits = set == SymbolSet::Sextants ? sextantBits(cell.ch)
                                 : set == SymbolSet::Braille ? brailleBits(cell.ch)
                                                             : blockBits(set, cell.ch);
                ASSERT_GE(bits, 0) << "cell " << c << "," << r << " U+" << std::hex << static_cast<int>(cell.ch);
                for (int dot = 0; dot < grid.across * grid.down; ++dot) {
                    const std::uint8_t pixel = s.pixel(c * grid.across + dot % grid.across, r * grid.down + dot / grid.across);
                    const int shown = (bits >> dot & 1) ? cell.fg : cell.bg;
                    EXPECT_EQ(shown, pixel == 0 ? 1 : pixel) << "cell " << c << "," << r << " dot " << dot;
                }
            }
    }
}

TEST(GraphicsCells, TwoColoursInACellOfBlocksBothShow) {
    platform::GraphicsScreen s = blankScreen(2, 2);
    setPixel(s, 0, 0, 14);
    setPixel(s, 1, 0, 14);
    setPixel(s, 0, 1, 14);
    setPixel(s, 1, 1, 4);   // no background in the cell: the second colour goes behind
    GraphicsCells converter;
    const SymbolCell cell = converter.render(s, 1, 1, SymbolSet::Quadrants).front();
    EXPECT_EQ(cell.ch, U'\u259B');
    EXPECT_EQ(cell.fg, 14);
    EXPECT_EQ(cell.bg, 4);
}

TEST(GraphicsCells, ThinLineOfAVgaScreenShowsInTheSmallestTerminal) {
    platform::GraphicsScreen s = blankScreen(640, 480);
    for (int x = 0; x < 640; ++x) setPixel(s, x, 300, 14);
    GraphicsCells converter;
    const std::vector<SymbolCell>& cells = converter.render(s, 67, 25, SymbolSet::Sextants);
    const int lineRow = 300 * 25 / 480;
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 67; ++c) {
            const SymbolCell& cell = cells[r * 67 + c];
            const bool lit = sextantBits(cell.ch) != 0 && (cell.fg == 14 || cell.bg == 14);
            EXPECT_EQ(lit, r == lineRow) << c << "," << r;
        }
}

TEST(GraphicsCells, AsciiLookAlikesWhereTheLocaleIsNotUtf8) {
    // A one-pixel frame and middle line in 640 x 480, as 80 x 30 cells of 2 x 3 dots.
    platform::GraphicsScreen s = blankScreen(640, 480);
    for (int x = 0; x < 640; ++x) {
        setPixel(s, x, 0, 15);
        setPixel(s, x, 479, 15);
        setPixel(s, x, 239, 10);
    }
    for (int y = 0; y < 480; ++y) {
        setPixel(s, 0, y, 15);
        setPixel(s, 639, y, 15);
    }
    GraphicsCells converter;
    const std::vector<SymbolCell>& cells = converter.render(s, 80, 30, SymbolSet::Ascii);
    auto at = [&](int c, int r) { return cells[r * 80 + c]; };
    for (int c = 1; c < 79; ++c) {
        EXPECT_EQ(at(c, 0).ch, U'-') << c;
        EXPECT_EQ(at(c, 29).ch, U'_') << c;
        EXPECT_EQ(at(c, 14).ch, U'_') << c;   // pixel row 239 is the bottom dot of cell row 14
        EXPECT_EQ(at(c, 14).fg, 10);
        EXPECT_EQ(at(c, 5).ch, U' ');
    }
    for (int r = 1; r < 29; ++r) {
        if (r == 14) continue;
        EXPECT_EQ(at(0, r).ch, U'|') << r;
        EXPECT_EQ(at(79, r).ch, U'|') << r;
        EXPECT_EQ(at(0, r).fg, 15);
    }
    EXPECT_EQ(at(0, 0).ch, U'+');
    EXPECT_EQ(at(79, 29).ch, U'+');
}

}  // namespace

// A placed string as the test's failure message shows it.
void PrintTo(const PlacedText& t, std::ostream* out) {
    std::string text;
    for (const char32_t c : t.text) text += c < 0x80 ? static_cast<char>(c) : '?';
    *out << "{row " << t.row << ", column " << t.column << ", \"" << text << "\", " << t.fg << " on " << t.bg << "}";
}

namespace {

platform::GraphicsText stringAt(int x, int y, int width, int height, const char* font, int times,
                                const std::string& text, int color = 3) {
    return platform::GraphicsText{x, y, width, height, font, {times, 1, times, 1}, color, text};
}

TEST(GraphicsTextCells, StringsGoToTheirNearestCellsOneLineARow) {
    platform::GraphicsScreen s = blankScreen(640, 480);
    s.palette[3] = platform::standardColor(11);   // colour number 3 shows light cyan
    const std::string line1(80, 'a'), line2(75, 'b');
    s.texts = {
        stringAt(300, 150, 90, 101, "PALS", 3, "\x01"),            // a sign: stays a picture
        stringAt(10, 427, 40, 8, "BITMAP", 1, "Again"),
        stringAt(175, 427, 48, 8, "BITMAP", 1, "Syns: "),
        stringAt(235, 427, 136, 8, "BITMAP", 1, "repeat, once more"),
        stringAt(1, 440, 640, 8, "BITMAP", 1, line1),
        stringAt(1, 453, 600, 8, "BITMAP", 1, line2),
    };
    // The smallest terminal: the picture is 67 x 25 cells from column 6, 19.2 pixels a
    // row, so the two description lines (13 pixels apart) share a row until moved.
    const std::vector<PlacedText> placed = placeGraphicsText(s, fitPicture(80, 25), 80, 25);
    const std::vector<PlacedText> expected = {
        {22, 7, U"Again", 11, 0},
        {22, 24, U"Syns: ", 11, 0},
        {22, 31, U"repeat, once more", 11, 0},
        {23, 0, std::u32string(80, U'a'), 11, 0},   // moved left to fit the terminal
        {24, 5, std::u32string(75, U'b'), 11, 0},   // a row of its own
    };
    EXPECT_EQ(placed, expected);
}

TEST(GraphicsTextCells, PromptStyleAndBitmapOnlyKeptInOrderAndInTheTerminal) {
    platform::GraphicsScreen s = blankScreen(640, 480);
    s.palette[0] = platform::standardColor(1);   // setbkcolor(1)
    s.texts = {
        stringAt(2, 456, 290, 19, "LITT", 2, "What Letter? _     Try again."),
        stringAt(2, 200, 30, 37, "LITT", 4, "big"),           // the prompt font larger: a picture
        stringAt(535, 456, 12, 19, "LITT", 2, "G"),
        stringAt(540, 458, 208, 8, "BITMAP", 1, "\x81" "ber the edge of the screen"),   // past the terminal
    };
    EXPECT_FALSE(shownAsText(s.texts[1]));
    const std::vector<PlacedText> placed = placeGraphicsText(s, fitPicture(100, 30), 100, 30);
    // 100 x 30: the picture is 80 x 30 cells from column 10, 8 pixels a column. Strings
    // of one line follow each other; moving the last left to end at the terminal's edge
    // moves the one before it too.
    const std::vector<PlacedText> expected = {
        {29, 10, U"What Letter? _     Try again.", 3, 1},
        {29, 72, U"G", 3, 1},
        {29, 73, U"\u00FCber the edge of the screen", 3, 1},
    };
    EXPECT_EQ(placed, expected);
}

TEST(GraphicsTextCells, OnlyTheStringsShownAsTextLeaveThePicture) {
    platform::GraphicsScreen s = blankScreen(64, 48);
    for (int x = 0; x < 64; ++x) {
        setPixel(s, x, 10, 3);   // under the sign's box and the text's
        setPixel(s, x, 30, 3);
    }
    s.texts = {stringAt(10, 25, 20, 8, "BITMAP", 1, "ab"), stringAt(40, 5, 10, 30, "SANS", 3, "A")};
    const std::vector<std::uint8_t> pixels = pixelsWithoutText(s);
    for (int x = 0; x < 64; ++x) {
        EXPECT_EQ(pixels[10 * 64 + x], 3) << x;
        // The text's box, a pixel more all round, is cleared.
        EXPECT_EQ(pixels[30 * 64 + x], x >= 9 && x < 31 ? 0 : 3) << x;
    }
}

TEST(PictureRegions, DrawingPartsAreFoundGrownToWholeBandsAndJoined) {
    // 20 x 12 cells: a sign, a prompt on the bottom row and an echo apart from it, and a
    // dot two rows above the prompt.
    const int columns = 20, rows = 12;
    std::vector<std::uint8_t> lit(columns * rows, 0);
    auto light = [&](int c, int r) { lit[static_cast<std::size_t>(r) * columns + c] = 1; };
    for (int r = 3; r <= 6; ++r)
        for (int c = 12; c <= 15; ++c) light(c, r);
    for (int c = 0; c <= 9; ++c)
        if (c != 4) light(c, 11);   // a single empty column does not part the prompt
    light(18, 11);                  // eight empty columns part the echo from it
    light(1, 8);
    EXPECT_EQ(drawingRegions(lit, columns, rows, 1),
              (std::vector<Cells>{{12, 3, 4, 4}, {1, 8, 1, 1}, {0, 11, 10, 1}, {18, 11, 1, 1}}));
    // In whole bands of three rows the dot grows down into the prompt's rows, the
    // prompt up into the dot's, and the two are joined and grown again.
    EXPECT_EQ(drawingRegions(lit, columns, rows, 3),
              (std::vector<Cells>{{12, 3, 4, 6}, {0, 6, 10, 6}, {18, 9, 1, 3}}));
    EXPECT_TRUE(drawingRegions(std::vector<std::uint8_t>(columns * rows, 0), columns, rows, 3).empty());
}

TEST(PictureRegions, SubtractAndAlign) {
    const Cells a{0, 0, 10, 10};
    EXPECT_EQ(subtract(a, Cells{2, 3, 4, 5}),
              (std::vector<Cells>{{0, 0, 10, 3}, {0, 8, 10, 2}, {0, 3, 2, 5}, {6, 3, 4, 5}}));
    EXPECT_EQ(subtract(a, Cells{20, 0, 5, 5}), (std::vector<Cells>{a}));
    EXPECT_TRUE(subtract(a, Cells{-1, -1, 12, 12}).empty());
    EXPECT_EQ(alignRows(Cells{0, 2, 4, 1}, 3, 10), (Cells{0, 2, 4, 3}));
    EXPECT_EQ(alignRows(Cells{0, 8, 4, 2}, 3, 10), (Cells{0, 7, 4, 3}));   // no room below
}

TEST(CellPainter, ColoursAndLookAlikes) {
    for (int n = 0; n < 16; ++n) EXPECT_EQ(nearestStandardColor(platform::standardColor(n)), n);
    EXPECT_EQ(nearestStandardColor({160, 90, 10}), 6);   // near brown
    const std::pair<char32_t, char> lookAlikes[] = {
        {U'A', 'A'}, {U'\u2500', '-'}, {U'\u2551', '|'}, {U'\u2554', '+'}, {U'\u2588', '#'}, {U'\u00E9', '?'}};
    for (const auto& [ch, ascii] : lookAlikes) EXPECT_EQ(asciiLookAlike(ch), ascii) << static_cast<int>(ch);
}

}  // namespace
}  // namespace terminal
