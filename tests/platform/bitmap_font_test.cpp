/*
 * Checks the platform's 8x8 bitmap font: the exact rows of a few glyphs, which codes are blank,
 * and whether glyphs taken from a taller font keep separate lines.
 */
#include <gtest/gtest.h>

#include "platform/bitmap_font.h"

namespace {

using platform::bitmapFont8x8;
using platform::Glyph8x8;

// Counts the rows that have any pixel set, so ink is judged by rows only.
int inkRows(const Glyph8x8& g) {
    int rows = 0;
    for (auto r : g) rows += r != 0;
    return rows;
}

TEST(BitmapFontTest, LettersAndFrameCharactersHaveTheirShapes) {
    const auto& font = bitmapFont8x8();
    EXPECT_EQ(font['A'], (Glyph8x8{0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00}));
    // Double-line frame pieces are drawn with double lines, not the single-line stand-ins.
    EXPECT_EQ(font[0xC9], (Glyph8x8{0x00, 0x00, 0x3F, 0x30, 0x37, 0x36, 0x36, 0x36}));  // top-left corner
    EXPECT_EQ(font[0xCD], (Glyph8x8{0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00}));  // horizontal
    // The single-line corner 0xDA must be a different glyph from the double-line corner.
    EXPECT_NE(font[0xDA], font[0xC9]);
    EXPECT_EQ(font[0xDB], (Glyph8x8{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));  // full block
}

TEST(BitmapFontTest, BlanksAreEmptyAndEveryOtherCharacterHasInk) {
    const auto& font = bitmapFont8x8();
    for (int c = 0; c < 256; ++c) {
        // Only codes 0, 32 and 255 may be empty; every other code needs at least one inked row.
        const bool blank = c == 0 || c == 32 || c == 255;
        EXPECT_EQ(inkRows(font[c]) == 0, blank) << c;
    }
}

TEST(BitmapFontTest, CharactersTakenFromATallerFontKeepTheirLinesApart) {
    const auto& font = bitmapFont8x8();
    const Glyph8x8& identical = font[0xF0];  // three bars
    EXPECT_EQ(inkRows(identical), 3);
    // No two neighbouring rows may both have ink, so the three bars stay three separate lines.
    for (int r = 1; r < 8; ++r) EXPECT_FALSE(identical[r] != 0 && identical[r - 1] != 0) << r;
    EXPECT_GE(inkRows(font[0xEC]), 2);  // infinity
    EXPECT_NE(font[0x10], font[0x11]);  // the two side triangles point different ways
}

}  // namespace
