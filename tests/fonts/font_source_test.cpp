// The font compiler: the bytes it writes for a source, and the sources it refuses.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "font_fixtures.h"
#include "image_source_file.h"

namespace {

using fonts_test::compileFont;

// Reads a little-endian 16-bit value; bytes 40, 0 give 40. It does no bounds check, so at + 1 must
// lie inside b.
int word(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }

TEST(FontSource, WritesTheImageByteForByte) {
    const auto image = compileFont(R"(
font ABCD            # the name
description "Hi"
description "x"
header-size 40
version 2 3 1 4
first 'a'
count 4
capital 7
baseline 1
descender -2
glyph 'b' width 9
  m 1 -2  d 63 -64   # coordinates at both ends of the range
  s 0 1
end
glyph 'd' width 255 m 5 0 end
)");
    // Signature, the description lines each ended by CR LF, then 0x1A at offset 11.
    const std::vector<std::uint8_t> start = {'P', 'K', 8, 8, 'H', 'i', '\r', '\n', 'x', '\r', '\n', 0x1A};
    // Ensures the 40-byte header exists before any of the indexed reads below.
    ASSERT_GE(image.size(), 40u);
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin(), image.begin() + 12), start);
    EXPECT_EQ(word(image, 12), 40);                                     // header size
    EXPECT_EQ(std::string(image.begin() + 14, image.begin() + 18), "ABCD");
    // 16 bytes of stroke header, 3 bytes per code for 4 codes (2 of offset, 1 of width), then 7
    // two-byte records (b's three plus end, d's move plus end, and the shared end): 16 + 12 + 14 =
    // 42.
    const int dataSize = 16 + 3 * 4 + (3 + 1 + 1 + 2) * 2;              // tables, records, one shared end record
    EXPECT_EQ(word(image, 18), dataSize);
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 20, image.begin() + 24), (std::vector<std::uint8_t>{2, 3, 1, 4}));
    // The header is zero-filled from the version bytes up to the declared header size.
    EXPECT_TRUE(std::all_of(image.begin() + 24, image.begin() + 40, [](auto b) { return b == 0; }));
    // The data section follows the header directly, so the size is 40 + 42 = 82.
    EXPECT_EQ(image.size(), 40u + dataSize);

    // Codes count 4 stored low byte first, first code 'a', records at 28 = 16 + 3 * 4 from this
    // header's start, capital 7, baseline 1, and descender -2 stored as 0xFE.
    const std::vector<std::uint8_t> strokeHeader = {'+', 4, 0, 0, 'a', 28, 0, 0, 7, 1, 0xFE, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 40, image.begin() + 56), strokeHeader);
    // Offsets: b at 0, d after b's three records and end, a and c at the shared end record.
    EXPECT_EQ(word(image, 56), 12);
    EXPECT_EQ(word(image, 58), 0);
    EXPECT_EQ(word(image, 60), 12);
    EXPECT_EQ(word(image, 62), 8);
    // Widths in code order a, b, c, d; the codes without a glyph get width 0.
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 64, image.begin() + 68), (std::vector<std::uint8_t>{0, 9, 0, 255}));
    // Each byte holds a coordinate in its low seven bits as two's complement, and the two top bits
    // pick the operation: 1,0 move; 1,1 draw; 0,1 scan; 0,0 end. So -2 gives 0x7E, and -64 gives
    // 0x40, which becomes 0xC0 with the draw bit.
    const std::vector<std::uint8_t> records = {
        0x81, 0x7E,  // move 1 -2
        0xBF, 0xC0,  // draw 63 -64
        0x00, 0x81,  // scan 0 1
        0x00, 0x00,  // end
        0x85, 0x00,  // move 5 0
        0x00, 0x00,  // end
        0x00, 0x00,  // the shared end record of codes without a glyph
    };
    // The records run to the end of the image, with nothing after the shared end record.
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 68, image.end()), records);
}

// The include path is taken relative to the including file, and data-size 40 fixes the data
// section's length.
TEST(FontSource, DefaultCodeDataSizePaddingAndIncludes) {
    const test_support::TempDir temp;
    const auto& dir = temp.path();
    std::filesystem::create_directories(dir / "parts");
    std::ofstream(dir / "main.font") << "font SANS\nfirst 1\ncount 3\ndefault 1\ndata-size 40\n"
                                        "glyph 1 width 28 m 28 0 end\ninclude \"parts/more.font\"\n";
    std::ofstream(dir / "parts" / "more.font") << "# symbols\nglyph 3 width 5\n  d 1 1\nend\n";
    const auto font = fontc::parseFontSource(dir / "main.font");
    const auto image = fontc::buildFontImage(font);

    // The main file comes first, then the included one.
    ASSERT_EQ(font.files.size(), 2u);
    EXPECT_EQ(font.files[1].filename(), "more.font");
    // s is where the data section starts; with no descriptions and no header-size, that is 13
    // bytes past the 0x1A, and the image ends 40 bytes later because of data-size 40.
    const std::size_t s = std::find(image.begin(), image.end(), 0x1A) - image.begin() + 13;
    EXPECT_EQ(image.size(), s + 40);
    EXPECT_EQ(word(image, s + 16), 0);      // code 1
    // Code 2 has no block, and since default is 1 it points at code 1's records instead of a
    // shared end record.
    EXPECT_EQ(word(image, s + 18), 0);      // code 2: no block, so code 1's records
    // Code 3 starts after code 1's two records, move 28 0 and end.
    EXPECT_EQ(word(image, s + 20), 4);      // code 3, read from the included file
    // The widths follow the three offsets; code 2 keeps width 0 rather than taking the default
    // code's 28.
    EXPECT_EQ(image[s + 16 + 6 + 1], 0);    // code 2's width
    // Records start at s + 25, which is 16 + 3 * 3; code 3's draw 1 1 has both bytes 0x81.
    EXPECT_EQ(word(image, s + 25 + 4), 0x8181);  // code 3: draw 1 1
    // After code 3's draw and end, zero bytes fill out the declared 40.
    EXPECT_TRUE(std::all_of(image.begin() + static_cast<std::ptrdiff_t>(s + 25 + 8), image.end(),
                            [](auto b) { return b == 0; }));  // padded with end records
}

TEST(FontSource, RefusesWhatTheImageCannotHoldNamingTheLine) {
    const std::string head = "font SANS\nfirst 65\ncount 3\n";
    // 254 glyphs of 130 draws plus an end come to 254 * 131 * 2 = 66548 bytes, more than a 16-bit
    // offset can reach.
    std::string huge = "font SANS\nfirst 0\ncount 255\n";
    for (int c = 1; c < 255; ++c) {
        huge += "glyph " + std::to_string(c) + " width 1\n";
        for (int r = 0; r < 130; ++r) huge += " d 1 1";
        huge += "\nend\n";
    }
    struct Case {
        std::string source;
        std::string message;  // expected in the error
    };
    // The line numbers are counted in the compiled text: head takes three lines, so the first
    // added line is 4.
    const Case cases[] = {
        {head + "glyph 'A' width 3\n d 64 0\nend\n", "fixture.font:5: x 64 is outside -64..63"},
        {head + "glyph 'A' width 3\n m 0 -65\nend\n", "fixture.font:5: y -65 is outside -64..63"},
        {"font SANS\nfirst 0\ncount 256\n", "fixture.font:3: count 256 is outside 0..255"},
        {head + "data-size 65536\n", "fixture.font:4: data size 65536 is outside 16..65535"},
        {huge, "stroke section grows past 65535 bytes"},
        {head + "data-size 30\nglyph 'A' width 3 m 1 1 m 2 2 end\n", "fixture.font:4: data size 30 is too small"},
        {head + "glyph 'A' width 256 end\n", "fixture.font:4: width 256 is outside 0..255"},
        {head + "glyph 'A' width 3 end\nglyph 65 width 3 end\n", "fixture.font:5: duplicate glyph 65 (first at fixture.font:4)"},
        {head + "glyph '@' width 3 end\n", "fixture.font:4: glyph 64 is outside the font's codes 65..67"},
        {head + "glyph 'D' width 3 end\n", "fixture.font:4: glyph 68 is outside"},
        {head + "glyph 'A' width 3\n m 1 1\n", "fixture.font:4: glyph 65 has no 'end'"},
        {head + "glyph 'A' width 3\nglyph 'B' width 3 end\n", "fixture.font:5: glyph 65 (line 4) has no 'end'"},
        {head + "glyph 'A' width 3\n m 1\nend\n", "fixture.font:5: 'm' needs two coordinates"},
        {head + "glyph 'A' 3 end\n", "fixture.font:4: a glyph block begins 'glyph CODE width W'"},
        {head + "glyph 'AB' width 3 end\n", "fixture.font:4: glyph code 'AB' must be one printable"},
        {head + "glyph 300 width 3 end\n", "fixture.font:4: glyph code 300 is outside 0..255"},
        {head + "header-size 16\n", "fixture.font:4: header size 16 is too small"},
        {head + "default 'B'\n", "fixture.font:4: default code 66 has no glyph block"},
        {head + "colour 3\n", "fixture.font:4: unknown directive 'colour'"},
        {head + "first 66\n", "fixture.font:4: 'first' given twice (first at line 2)"},
        {head + "capital 7 8\n", "fixture.font:4: 'capital' takes 1 value, found 2"},
        {head + "capital 1x\n", "fixture.font:4: capital height must be a decimal number"},
        {head + "description \"a\x1a\"\n", "fixture.font:4: a description line may not hold"},
        {head + "description \"open\n", "fixture.font:4: missing closing \""},
        {head + "include \"nowhere.font\"\n", "fixture.font:4: cannot read"},
        {"font SAN\nfirst 65\ncount 3\n", "fixture.font:1: the font name must be exactly 4 characters"},
        {"first 65\ncount 3\n", "fixture.font: no 'font' directive"},
    };
    // Only SourceError counts as a refusal; a compile that succeeds is a failure, and any other
    // exception escapes and fails the test.
    for (const Case& c : cases) {
        try {
            compileFont(c.source);
            ADD_FAILURE() << "accepted; expected: " << c.message;
        } catch (const fontc::SourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << "got: " << e.what() << "\nexpected: " << c.message;
        }
    }
}

TEST(FontSource, IncludedFilesHoldOnlyGlyphsAndMayNotLoop) {
    const test_support::TempDir temp;
    const auto& dir = temp.path();
    std::ofstream(dir / "loop.font") << "include \"loop.font\"\n";
    // The directive sits on the file's third line, which the message names.
    std::ofstream(dir / "header.font") << "\n\ncapital 7\n";
    ASSERT_EQ(mkfifo((dir / "fifo.font").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "endless.font");
    std::ofstream(dir / "huge.font").close();
    // One byte past the 1 MiB limit the message names.
    std::filesystem::resize_file(dir / "huge.font", (1 << 20) + 1);
    struct Case {
        const char* include;
        std::string message;
    };
    // A FIFO would block the build and an endless device exhaust memory: both refused.
    const Case cases[] = {
        {"loop.font", "loop.font:1: 'loop.font' includes itself"},
        {"header.font", "header.font:3: 'capital' is not allowed in an included file"},
        {"fifo.font", "main.font:4: cannot read '" + (dir / "fifo.font").string() + "': It is not a regular file."},
        {"endless.font", "main.font:4: cannot read '" + (dir / "endless.font").string() + "': It is not a regular file."},
        {"huge.font", "': it is more than 1 MiB, too large for a font source"},
    };
    for (const Case& c : cases) {
        std::ofstream(dir / "main.font") << "font SANS\nfirst 1\ncount 1\ninclude \"" << c.include << "\"\n";
        try {
            fontc::parseFontSource(dir / "main.font");
            ADD_FAILURE() << "accepted " << c.include;
        } catch (const fontc::SourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Bounded and deterministic: any text either compiles or is refused with a message,
// never anything else.
TEST(FontSource, ArbitraryTextCompilesOrIsRefused) {
    const char* pieces[] = {"font SANS", "font", "first 1", "count 3", "count 300", "glyph 1 width 5", "glyph",
                            "'A'", "'", "\"", "\\", "end", "m", "d 1", "s 1 1", "move 63 -64", "draw -65 0",
                            "data-size 20", "default 2", "include", "# x", "width", "-", "+7", "99999999999",
                            "description \"a\\\"b\"", "\x1a", "\t", "header-size 0", "version 1 2 3"};
    // A fixed seed keeps the 400 rounds the same on every run.
    std::mt19937 random(7);
    int compiled = 0;
    for (int round = 0; round < 400; ++round) {
        // Even rounds start with a valid font head, so some texts can compile; odd rounds start
        // empty.
        std::string text = round % 2 == 0 ? "font SANS\nfirst 1\ncount 3\n" : "";
        for (int line = static_cast<int>(random() % 12); line > 0; --line) {
            for (int n = static_cast<int>(random() % 4) + 1; n > 0; --n) {
                // About one piece in eight is a raw byte of any value, including 0 and 0x1A.
                text += random() % 8 == 0 ? std::string(1, static_cast<char>(random() % 256))
                                          : pieces[random() % std::size(pieces)];
                text += ' ';
            }
            text += '\n';
        }
        try {
            compiled += compileFont(text).size() > 0;
        } catch (const fontc::SourceError& e) {
            // rfind at position 0 tests for a prefix: every refusal must begin with the source
            // name.
            EXPECT_EQ(std::string(e.what()).rfind("fixture.font", 0), 0u) << e.what();
        }
    }
    // Proves the generator does not only produce refusals.
    EXPECT_GT(compiled, 0);
}

TEST(FontSource, CppSourceHoldsTheImageUnderTheGivenFunction) {
    std::string text, error;
    ASSERT_TRUE(fontc::writeImageSource({0x50, 0x4B, 0xFF}, "fonts::promptFontImage", "prompt.font", text, error));
    EXPECT_NE(text.find("namespace fonts {"), std::string::npos);
    // The bytes are written as lower-case hex, each followed by a comma.
    EXPECT_NE(text.find("const std::uint8_t kImage[3] = {\n    0x50, 0x4b, 0xff,\n};"), std::string::npos) << text;
    EXPECT_NE(text.find("std::span<const std::uint8_t> promptFontImage() { return kImage; }"), std::string::npos);
    // Function names that start with a digit, or that are empty after the namespace, are refused.
    EXPECT_FALSE(fontc::writeImageSource({}, "fonts::9lives", "x.font", text, error));
    EXPECT_FALSE(fontc::writeImageSource({}, "fonts::", "x.font", text, error));
}

}  // namespace
