// The font table: which place an image or a font file gets, when files are read and
// dropped, and what falls back to the bitmap font.
#include <cstring>

#include "font_fixtures.h"
#include "fonts/builtin_fonts.h"

namespace {

using namespace fonts_test;

// A dictionary-style font: header name NAME, its only glyph 'W' a vertical stroke at
// x = STROKE_X from the origin line to y = 10.
std::vector<std::uint8_t> wordFont(const std::string& name, int strokeX = 2) {
    // Only 'W' among the 26 codes from 'A' has strokes; drawn 1:1 with its origin at (100, 100),
    // it lights column 100 + strokeX from y = 90 to 100.
    return compileFont("font " + name + "\nfirst 65\ncount 26\ncapital 10\nglyph 'W' width 20\n  m " +
                       std::to_string(strokeX) + " 0  d " + std::to_string(strokeX) + " 10  m 20 0\nend\n");
}

class FontTableTest : public FontsTest {
protected:
    // "W" in the font 1:1, and what the bitmap font at size 1 makes of it.
    std::vector<std::pair<int, int>> drawW(int font) { return drawAt100(font, 4, "W"); }
    std::vector<std::pair<int, int>> bitmapW() { return drawAt100(0, 1, "W"); }
};

TEST_F(FontTableTest, BuiltInImagesTakeThePlacesOfTheirNamesEveryTime) {
    const auto hand = fonts::handSignFontImage();
    const auto prompt = fonts::promptFontImage();
    // The place comes from the image's header name; registering the same image again keeps place
    // 3.
    EXPECT_EQ(fonts::registerFontImage(hand.data(), hand.size()), 3);
    EXPECT_EQ(fonts::registerFontImage(hand.data(), hand.size()), 3);
    EXPECT_EQ(fonts::registerFontImage(prompt.data(), prompt.size()), 2);
    EXPECT_EQ(platform::graphresult(), platform::grOk);
}

TEST_F(FontTableTest, RegistrationChecksSignatureVersionsAndName) {
    const auto good = wordFont("SANS");
    // The font header starts after the first 0x1A; its byte 8 is the major version and
    // byte 10 the oldest reader's major version.
    const std::size_t header = std::find(good.begin(), good.end(), 0x1A) - good.begin() + 1;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> image;
        int result;
    };
    auto with = [&](std::size_t at, std::uint8_t value) {
        auto image = good;
        image[at] = value;
        return image;
    };
    // A changed minor version is accepted, and so is an oldest-reader version of 0; only header
    // names of known places in upper case are accepted.
    const Case cases[] = {
        {"accepted", good, 3},
        {"major version 2, minor anything", with(header + 9, 77), 3},
        {"oldest reader 0", with(header + 10, 0), 3},
        {"signature p k", with(0, 'p'), platform::grInvalidFont},
        {"second signature byte", with(1, 'X'), platform::grInvalidFont},
        {"major version 0", with(header + 8, 0), platform::grInvalidVersion},
        {"oldest reader 2", with(header + 10, 2), platform::grInvalidVersion},
        {"unknown name", wordFont("ABCD"), platform::grInvalidFontNum},
        {"lower-case name", wordFont("sans"), platform::grInvalidFontNum},
        {"no 0x1A", std::vector<std::uint8_t>{'P', 'K', 8, 8, 'x', 'y'}, platform::grInvalidFont},
        {"font header cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + header + 11),
         platform::grInvalidFont},
        {"empty", {}, platform::grInvalidFont},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fonts::registerFontImage(c.image.data(), c.image.size()), c.result);
        // A positive result is a place and leaves grOk; a negative result is also left as the
        // pending error.
        EXPECT_EQ(platform::graphresult(), c.result > 0 ? platform::grOk : c.result);
    }
}

TEST_F(FontTableTest, InstallingNamesPlacesFromElevenOnAndChangesTheCallersString) {
    char pals[] = "pals.chr ";
    // New names take places from 11; the string is upper-cased and its trailing space removed.
    EXPECT_EQ(fonts::installuserfont(pals), 11);
    EXPECT_STREQ(pals, "PALS.CHR");
    char again[] = "PALS.CHR";
    EXPECT_EQ(fonts::installuserfont(again), 11);
    char sans[] = "SANS.CHR";
    // SANS.CHR is a built-in name, so it keeps its place 3 instead of taking a new one.
    EXPECT_EQ(fonts::installuserfont(sans), 3);
    char other[] = "Bird";
    EXPECT_EQ(fonts::installuserfont(other), 12);
    EXPECT_STREQ(other, "BIRD");
}

// Ten new names fill places 11 to 20; the eleventh is refused, but a name already installed is
// still found.
TEST_F(FontTableTest, TheEleventhNewNameFails) {
    for (int i = 0; i < 10; ++i) {
        char name[] = "FNTx";
        name[3] = static_cast<char>('A' + i);
        EXPECT_EQ(fonts::installuserfont(name), 11 + i);
    }
    char more[] = "MORE";
    EXPECT_LT(fonts::installuserfont(more), 0);
    EXPECT_LT(platform::graphresult(), 0);
    char known[] = "FNTA";
    EXPECT_EQ(fonts::installuserfont(known), 11);
}

TEST_F(FontTableTest, AFontFileIsReadAtItsFirstSelectionAndAgainInEachSession) {
    char name[] = "PALS.CHR";
    ASSERT_EQ(fonts::installuserfont(name), 11);
    writeFile("PALS.CHR", wordFont("PALS", 2));
    openVga();
    // The stroke at x = 2 lands in column 102.
    EXPECT_EQ(drawW(11), column(102, 90, 100));

    // Read once per session: a changed file shows only after closegraph and initgraph.
    writeFile("PALS.CHR", wordFont("PALS", 5));
    // The file now holds x = 5, but the copy read earlier in this session is still drawn.
    EXPECT_EQ(drawW(11), column(102, 90, 100));
    platform::closegraph();
    openVga();
    EXPECT_EQ(drawW(11), column(105, 90, 100));

    // Gone in a new session: the bitmap font, with the error pending.
    std::filesystem::remove("PALS.CHR");
    platform::closegraph();
    openVga();
    // With the file missing, text is drawn in the bitmap font and grFontNotFound stays pending
    // until read.
    const auto fallback = drawW(11);
    EXPECT_EQ(platform::graphresult(), platform::grFontNotFound);
    EXPECT_EQ(fallback, bitmapW());
    EXPECT_FALSE(fallback.empty());
}

TEST_F(FontTableTest, AFontFileIsFoundWhateverTheCaseOfItsNameAndNeverAFifo) {
    char name[] = "pals.chr";
    ASSERT_EQ(fonts::installuserfont(name), 11);
    writeFile("pals.chr", wordFont("PALS", 2));
    openVga();
    EXPECT_EQ(drawW(11), column(102, 90, 100));

    std::filesystem::remove("pals.chr");
    // Only a FIFO now answers to the name; it is not read, so drawing falls back to the bitmap
    // font.
    ASSERT_EQ(mkfifo("PALS.CHR", 0600), 0);
    platform::closegraph();
    openVga();
    EXPECT_EQ(drawW(11), bitmapW());
    EXPECT_EQ(platform::graphresult(), platform::grFontNotFound);
}

TEST_F(FontTableTest, AnInstalledBuiltInNameReadsNoFile) {
    const auto hand = fonts::handSignFontImage();
    ASSERT_EQ(fonts::registerFontImage(hand.data(), hand.size()), 3);
    char name[] = "SANS.CHR";
    ASSERT_EQ(fonts::installuserfont(name), 3);
    writeFile("SANS.CHR", wordFont("SANS"));  // would draw W as one stroke if read
    openVga();
    fonts::settextstyle(3, 0, 4);
    EXPECT_EQ(platform::graphresult(), platform::grOk);
    // The registered image is drawn, not the single stroke the file would give.
    EXPECT_NE(drawW(3), column(102, 90, 100));
}

TEST_F(FontTableTest, RefusedFontFilesDrawInTheBitmapFontAndLeaveOtherPlacesAlone) {
    // Registered at place 3 with its stroke at x = 7, so drawing it gives column 107.
    const auto hand = wordFont("SANS", 7);
    ASSERT_EQ(fonts::registerFontImage(hand.data(), hand.size()), 3);
    auto valid = wordFont("PALS");
    std::vector<std::uint8_t> big = valid;
    // 32768 bytes is refused and 32767 accepted.
    big.resize(32768, 0);
    std::vector<std::uint8_t> largest = valid;
    largest.resize(32767, 0);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        int error;  // 0: accepted
    };
    const Case cases[] = {
        {"header names another font", wordFont("SANS"), platform::grInvalidFontNum},
        {"header names an unknown font", wordFont("PAL2"), platform::grInvalidFontNum},
        {"empty file", {}, platform::grInvalidFont},
        {"32768 bytes", big, platform::grInvalidFont},
        {"not a font", {'h', 'e', 'l', 'l', 'o'}, platform::grInvalidFont},
        {"32767 bytes", largest, 0},
    };
    openVga();
    const auto bitmap = bitmapW();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty table, so a file read in an earlier case is not reused.
        fonts::resetFonts();
        ASSERT_EQ(fonts::registerFontImage(hand.data(), hand.size()), 3);
        char name[] = "PALS";
        ASSERT_EQ(fonts::installuserfont(name), 11);
        writeFile("PALS.CHR", c.file);
        // Reading the result first clears any error left pending, so the check after drawing sees
        // only this draw's result, 0 included.
        platform::graphresult();
        const auto drawn = drawW(11);
        EXPECT_EQ(platform::graphresult(), c.error);
        EXPECT_EQ(drawn, c.error == 0 ? column(102, 90, 100) : bitmap);
        EXPECT_EQ(drawW(3), column(107, 90, 100));  // the hand font is untouched
    }
}

TEST_F(FontTableTest, SelectingAnUnnamedOrUnknownNumberFallsBackToTheBitmapFont) {
    openVga();
    const auto bitmap = bitmapW();
    // 11 and 20 have no installed name, 21 lies past the places, and -1 is negative; each of them
    // gives grInvalidFontNum.
    for (int font : {11, 20, 21, -1}) {
        SCOPED_TRACE(font);
        EXPECT_EQ(drawW(font), bitmap);
        EXPECT_EQ(platform::graphresult(), platform::grInvalidFontNum);
    }
    // A built-in name with neither a registered image nor a file: TRIP.CHR is missing.
    EXPECT_EQ(drawW(1), bitmap);
    EXPECT_EQ(platform::graphresult(), platform::grFontNotFound);
}

TEST_F(FontTableTest, ResetForgetsInstalledNamesAndRegisteredImages) {
    const auto hand = wordFont("SANS");
    ASSERT_EQ(fonts::registerFontImage(hand.data(), hand.size()), 3);
    char name[] = "PALS";
    ASSERT_EQ(fonts::installuserfont(name), 11);
    fonts::resetFonts();
    char other[] = "BIRD";
    // BIRD gets 11 again, so the earlier name is gone.
    EXPECT_EQ(fonts::installuserfont(other), 11);
    openVga();
    EXPECT_EQ(drawW(3), bitmapW());  // SANS.CHR is not here: nothing registered any more
}

}  // namespace
