// The built-in prompt font: its header, the characters it covers, and glyphs that stay
// inside their cells and advance by their width.
#include "font_fixtures.h"
#include "fonts/builtin_fonts.h"
#include "fonts/font_image.h"

namespace {

TEST(PromptFont, IsLittWithSevenUnitCapitalsAndTwoUnitDescenders) {
    const auto image = fonts::promptFontImage();
    const auto header = fonts::checkFontImage(image).header;
    ASSERT_TRUE(header);
    EXPECT_EQ(std::string(header->name.data(), 4), "LITT");
    EXPECT_EQ(image.size(), std::size_t{header->headerSize} + header->dataSize);
    const auto section = fonts::StrokeSection::of(image, *header);
    ASSERT_TRUE(section.drawable());
    EXPECT_EQ(section.capital(), 7);
    EXPECT_EQ(section.descender(), -2);
    EXPECT_EQ(section.dataOffset(), 16 + 3 * section.count());
}

// Each printable code must lie in the font's range with a positive width. The walk follows the pen
// through every record and checks three things: exactly one end record, a final position of
// (width, 0), and draws for every character except the space.
TEST(PromptFont, EveryPrintableCharacterStaysInItsCellAndEndsAtItsWidth) {
    const auto image = fonts::promptFontImage();
    const auto section = fonts::StrokeSection::of(image, *fonts::checkFontImage(image).header);
    for (int c = 32; c <= 126; ++c) {
        SCOPED_TRACE(testing::Message() << "character " << static_cast<char>(c));
        const auto code = static_cast<std::uint8_t>(c);
        ASSERT_TRUE(section.contains(code));
        const int width = section.width(code);
        EXPECT_GT(width, 0);
        int penX = 0, penY = 0, draws = 0, ends = 0;
        section.forEachRecord(code, [&](const fonts::StrokeRecord& r) {
            if (r.op == fonts::RecordOp::End) {
                ++ends;
                return;
            }
            if (r.op == fonts::RecordOp::Draw) ++draws;
            penX = r.x;
            penY = r.y;
            // The closing move to x = width is the only record exempt from the cell check. Every
            // draw and every other move must stay in columns 0 to width - 2 and rows -2 to 7, from
            // the descender to the capital height.
            if (r.op == fonts::RecordOp::Draw || r.x != width) {
                // Ink leaves the last column of the cell empty: one unit between glyphs.
                EXPECT_GE(r.x, 0);
                EXPECT_LE(r.x, width - 2);
                EXPECT_GE(r.y, -2);
                EXPECT_LE(r.y, 7);
            }
        });
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(penX, width);
        EXPECT_EQ(penY, 0);
        EXPECT_EQ(draws > 0, c != ' ');
    }
}

}  // namespace
