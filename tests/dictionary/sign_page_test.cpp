// The sign page through the headless host: where the sign and the text rows go on each
// adapter, the sign font's name, and the failure screens that lead back to the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dictionary/dictionary_browser.h"
#include "dictionary/dictionary_table.h"
#include "dictionary/sign_page.h"
#include "dictionary_fixtures.h"
#include "fonts/text_drawing.h"
#include "platform/graphics.h"
#include "platform/screen_model.h"
#include "support/program_run.h"
#include "support/setup_run.h"

namespace {

using shelltest::paddedRow;
using shelltest::rowText;

// Starts inverted, so the first lit pixel sets all four sides, and a range with no lit pixel
// equals Box{}, which the tests read as nothing drawn.
struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool operator==(const Box&) const = default;
};

// Lets gtest print a Box when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

// The lit pixels of rows top to bottom.
Box litBox(const platform::GraphicsScreen& g, int top, int bottom) {
    // Scans the rows top to bottom inclusive. Callers pass 0 to wordY - 9 for the sign area, and
    // from wordY - 8 for the text rows.
    Box b;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.pixel(x, y) != 0) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// One row per display: the adapter the harness reports, the driver and mode put into the settings,
// and the expected page size and colours. It also holds the sign's centre, the y of each text row,
// and the scale the sign is drawn at.
struct Adapter {
    const char* name;
    int adapter, driver, mode;          // as detected, and the settings' driver and mode
    int width, height, colorCount;
    int signX, signY, wordY, description1Y, description2Y;
    int multX, divX, multY, divY;       // the sign's scale with handSize 3
    // On VGA, x0 = 300 - (floor(20 * 3 / 1 / 2) - 1) = 271 and y0 = 200 + floor(floor(40 * 3 / 1)
    // / 2) = 260. The line spans 60 across and 120 up, giving (271, 140)-(331, 260). On CGA the
    // same steps give 251 and 130.
    Box line;                           // where the fixture's line (0,0)-(20,40) lands
};

// The fixture's signs have width 20, capital 40, descender 0. Centred
// at (X, Y): x0 = X - (floor(20 * mx / dx / 2) - 1), y0 = Y + floor(floor(40 * my / dy) / 2).
const Adapter kAdapters[] = {
    {"VGA", 9, 9, 2, 640, 480, 16, 300, 200, 435, 448, 461, 3, 1, 3, 1, {271, 140, 331, 260}},
    {"EGA", 3, 3, 1, 640, 350, 16, 300, 150, 310, 322, 334, 3, 1, 3, 1, {271, 90, 331, 210}},
    // CGA: (3 + 2)/1 across, (3 + 2)/2 down, in the 640 x 200 two-colour mode.
    {"CGA", 1, 1, 0, 640, 200, 2, 300, 80, 170, 180, 190, 5, 1, 5, 2, {251, 30, 351, 130}},
};

class SignPage : public shelltest::InTempDir {
protected:
    static headless::RunResult show(const Adapter& a, int index, const std::function<void()>& before = {},
                                    const std::string& keys = "x") {
        // The settings take the row's driver and mode, and the default key x closes the page.
        // Snapshot 0 is the page, and snapshot 1 is the screen after the key.
        return configtest::runBody({.keys = keys,
                                    .adapter = a.adapter,
                                    .prepare =
                                        [&](config::Settings& s) {
                                            s.graphDriver = static_cast<std::int16_t>(a.driver);
                                            s.graphMode = static_cast<std::int16_t>(a.mode);
                                        }},
                                   [&] {
                                       fonts::resetFonts();
                                       if (before) before();
                                       // The page reads the table, so the reload comes after any
                                       // setup that changes files and before the page is shown.
                                       dictionary::reloadDictionary();
                                       dictionary::showDictionarySign(index);
                                   });
    }

    // The page drawn directly through the graphics and fonts operations.
    static platform::GraphicsScreen drawnDirectly(const Adapter& a, const std::function<void(const Adapter&)>& draw) {
        // The reference picture, drawn by the same graphics and fonts calls outside the program.
        // On CGA it asks for mode 4 and sets no colour, so the mode's own colour draws, matching
        // the value 1 checked on the page.
        platform::GraphicsScreen picture;
        headless::Options options;
        options.adapter = a.adapter;
        headless::runScripted(options, [&](platform::Host&) {
            fonts::resetFonts();
            int driver = a.driver;
            int mode = a.driver == platform::CGA ? 4 : a.mode;
            platform::registerDriverImage(a.driver == platform::CGA ? platform::DriverImage::Cga
                                                                    : platform::DriverImage::EgaVga);
            platform::initgraph(&driver, &mode, "");
            if (a.driver != platform::CGA) platform::setcolor(3);
            draw(a);
            // Copied while the run is live, and returned after runScripted ends.
            picture = platform::pc().graphics;
            return 0;
        });
        return picture;
    }
};

// PAL1.DCT under another dictionary name.
void copyDictionaryTo(const std::string& name) {
    // PAL1.DCT is already on disk, so only other names get a copy. The sign font stays PALS.CHR,
    // which the short-name case relies on.
    if (name != "PAL1") std::filesystem::copy_file("PAL1.DCT", name + ".DCT");
}

// Always installs PALS.CHR, then draws one character centred both ways at the sign point, at the
// row's scale; the code picks the glyph.
void drawSign(const Adapter& a, char code) {
    char name[] = "PALS.CHR";
    const int font = fonts::installuserfont(name);
    fonts::settextstyle(font, 0, 0);
    fonts::settextjustify(1, 1);
    fonts::setusercharsize(a.multX, a.divX, a.multY, a.divY);
    const char text[2] = {code, '\0'};
    fonts::outtextxy(a.signX, a.signY, text);
}

// Uses the default font at size 1. 'Syns: ' and the synonyms are drawn only when the synonyms are
// not empty.
void drawTextRows(const Adapter& a, const char* word, const char* synonyms, const char* d1, const char* d2) {
    fonts::settextstyle(0, 0, 1);
    fonts::settextjustify(0, 0);
    fonts::outtextxy(10, a.wordY, word);
    if (*synonyms != '\0') {
        fonts::outtextxy(175, a.wordY, "Syns: ");
        fonts::outtextxy(235, a.wordY, synonyms);
    }
    fonts::outtextxy(1, a.description1Y, d1);
    fonts::outtextxy(1, a.description2Y, d2);
}

// Hello (synonyms "syn 0", sign '!') is shown on each adapter. The page must match the direct
// drawing in every pixel, and the sign area must hold exactly the line box.
TEST_F(SignPage, PlacesSignAndTextRowsByAdapter) {
    dicttest::compileInto(dicttest::sourceOf({"Hello", "Yes"}, "PAL1", {"Yes"}), dir());
    for (const Adapter& a : kAdapters) {
        SCOPED_TRACE(a.name);
        const auto run = show(a, 0);
        ASSERT_EQ(run.status, 0);
        ASSERT_EQ(run.snapshots.size(), 2u);
        const platform::GraphicsScreen& page = run.snapshots[0].model.graphics;
        ASSERT_TRUE(page.active);
        EXPECT_EQ(page.width, a.width);
        EXPECT_EQ(page.height, a.height);
        EXPECT_EQ(page.colorCount, a.colorCount);
        EXPECT_EQ(litBox(page, 0, a.wordY - 9), a.line);
        // The sign in the page's colour (the mode's own white on CGA).
        EXPECT_EQ(page.pixel(a.line.left, a.line.bottom), a.driver == platform::CGA ? 1 : 3);

        const platform::GraphicsScreen expected = drawnDirectly(a, [](const Adapter& a) {
            drawSign(a, '!');
            drawTextRows(a, "Hello", "syn 0", "first line of Hello", "second line of Hello");
        });
        EXPECT_TRUE(page.pixels == expected.pixels);
        EXPECT_FALSE(run.snapshots[1].model.graphics.active) << "the key closes the page";
    }
}

TEST_F(SignPage, WordWithoutSynonymsHasNoSynsAndCodeZeroNoSign) {
    const Adapter& vga = kAdapters[0];
    std::string records = dicttest::bytesOf(dicttest::entry("Yes", "", '!'));
    records += dicttest::bytesOf(dicttest::entry("Blank", "none", 0));
    dicttest::compileInto(dicttest::sourceOf({"Yes"}), dir());
    // The source only provides PALS.CHR with its '!' glyph. Two hand-made records then replace
    // PAL1.DCT: Yes with sign '!' and no synonyms, and Blank with sign code 0.
    dicttest::writeBytes(dir() / "PAL1.DCT", records.data(), records.size());

    const auto yes = show(vga, 0);
    const platform::GraphicsScreen expectedYes = drawnDirectly(vga, [](const Adapter& a) {
        drawSign(a, '!');
        drawTextRows(a, "Yes", "", "first line of Yes", "second line of Yes");
    });
    EXPECT_TRUE(yes.snapshots.at(0).model.graphics.pixels == expectedYes.pixels);

    const auto blank = show(vga, 1);
    const platform::GraphicsScreen& page = blank.snapshots.at(0).model.graphics;
    // Blank lights nothing above the text rows but still draws its texts.
    EXPECT_EQ(litBox(page, 0, vga.wordY - 9), Box{});
    EXPECT_NE(litBox(page, vga.wordY - 8, vga.description2Y), Box{});
}

// The font name is the dictionary name's first three characters as given, plus "S.CHR", so pal1
// forms palS.CHR. A three-character name works too, and the file is found whatever its case on
// disk.
TEST_F(SignPage, SignFontIsNamedAfterTheFirstThreeLettersWhateverItsCase) {
    const struct {
        const char* dictionaryName;
        const char* fontOnDisk;
        const char* formed;
    } cases[] = {{"PAL1", "PALS.CHR", "PALS.CHR"},
                 {"PAL", "PALS.CHR", "PALS.CHR"},
                 {"PAL1", "pals.chr", "PALS.CHR"},
                 {"pal1", "PalS.chr", "palS.CHR"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dictionaryName) + " " + c.fontOnDisk);
        // Each case starts from an empty directory, so files left from an earlier case cannot be
        // found instead.
        for (const auto& f : std::filesystem::directory_iterator(dir())) std::filesystem::remove(f.path());
        const dictc::Dictionary d = dicttest::compileInto(dicttest::sourceOf({"Hello"}), dir());
        std::filesystem::rename(dir() / d.signFontFileName(), dir() / c.fontOnDisk);
        copyDictionaryTo(c.dictionaryName);
        const auto run = configtest::runBody(
            {.keys = "x", .prepare = [&](config::Settings& s) { std::strcpy(s.dictionaryName, c.dictionaryName); }},
            [] {
                fonts::resetFonts();
                dictionary::reloadDictionary();
                dictionary::showDictionarySign(0);
            });
        EXPECT_EQ(std::string(dictionary::state().signFontName), c.formed);
        ASSERT_TRUE(run.snapshots.at(0).model.graphics.active);
        EXPECT_NE(litBox(run.snapshots[0].model.graphics, 0, 60), Box{}) << "the sign is drawn";
    }
}

// Each failure says so on the text screen, takes a key and gives the grid back with
// the same word highlighted; none enters graphics.
TEST_F(SignPage, FailuresReturnToTheGridOnTheSameWord) {
    // The keys are Down to Bread, Enter for its sign, x to dismiss the failure, then Esc. Snapshot
    // 2 is the failure screen and snapshot 3 the grid it returns to.
    const struct {
        const char* name;
        int adapter;
        const char* dictionaryName;
        std::function<void()> before;
        std::vector<std::pair<int, std::string>> rows;   // row, text from column 1
    } cases[] = {
        {"no sign font", 9, "PAL1", [] { std::filesystem::remove("PALS.CHR"); },
         {{3, "  Can't open support file.  Check name."},
          {5, "  Be sure file is in current directory."},
          {6, "      PALS.CHR"},
          {8, "    Press any key to return."}}},
        {"every font place taken", 9, "PAL1",
         [] {
             // Installs ten user fonts, XYZA to XYZJ, before the browser runs, so the sign font is
             // tried with those places in use.
             for (char c = 'A'; c < 'K'; ++c) {
                 char name[] = {'X', 'Y', 'Z', c, '\0'};
                 fonts::installuserfont(name);
             }
         },
         {{3, "Cannot load dictionary support. Graphics error: " + platform::grapherrormsg(platform::grError)},
          {6, "Press any key to return."}}},
        {"no graphics", -2, "PAL1", {},
         {{3, "Graphics error: " + platform::grapherrormsg(platform::grNotDetected)}, {4, ""}}},
        {"a name too short for a sign font", 9, "PA", {},
         {{3, "  The dictionary name \"PA\" is too short to name its sign font."},
          {5, "  A sign font is named after the first three characters of the dictionary name"},
          {8, "    Press any key to return."}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& f : std::filesystem::directory_iterator(dir())) std::filesystem::remove(f.path());
        dicttest::compileInto(dicttest::sourceOf({"Apple", "Bread"}), dir());
        copyDictionaryTo(c.dictionaryName);
        int driverAfter = 0;
        const auto run = configtest::runBody(
            {.keys = "Down Enter x Esc",
             .adapter = c.adapter,
             .prepare = [&](config::Settings& s) {
                 // Each case asks for driver 9, and it must still be 9 after the run even where
                 // graphics failed.
                 s.graphDriver = 9;
                 s.graphMode = 2;
                 std::strcpy(s.dictionaryName, c.dictionaryName);
             }},
            [&] {
                fonts::resetFonts();
                if (c.before) c.before();
                dictionary::runDictionary();
                driverAfter = config::settings().graphDriver;
            });
        ASSERT_EQ(run.status, 0);
        ASSERT_EQ(run.snapshots.size(), 5u);
        const auto& failure = run.snapshots[2];
        EXPECT_FALSE(failure.model.graphics.active);
        for (const auto& [row, text] : c.rows) EXPECT_EQ(rowText(failure, row), paddedRow(1, text)) << row;
        // Bread, the second word, is on row 5 from column 2, and its bar attribute shows the grid
        // kept the selection.
        EXPECT_EQ(rowText(run.snapshots[3], 5, 2, 6), "Bread");
        EXPECT_EQ(run.snapshots[3].attr(2, 5), configtest::kBarAttr) << "back on the same word";
        EXPECT_EQ(driverAfter, 9) << "a failed initgraph leaves the adapter setting alone";
    }
}

// A sign font that is there but cannot be used shows its name where the sign would be.
TEST_F(SignPage, RefusedSignFontIsNamedOnThePage) {
    const Adapter& vga = kAdapters[0];
    // Four ways for PALS.CHR to be there yet unusable: bytes that are not a font, an empty file, a
    // good font whose header names XYZS, and a directory.
    const struct {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"damaged", [] { dicttest::writeBytes("PALS.CHR", "PK\x08\x08junk", 8); }},
        {"empty", [] { dicttest::writeBytes("PALS.CHR", "", 0); }},
        {"another font's name",
         [] {
             const dictc::Dictionary other = dicttest::compileInto(dicttest::sourceOf({"Hello"}, "XYZ1"), ".");
             std::filesystem::rename(other.signFontFileName(), "PALS.CHR");
         }},
        {"a directory",
         [] {
             std::filesystem::remove("PALS.CHR");
             std::filesystem::create_directory("PALS.CHR");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all, because the directory case leaves a directory by that name that compileInto
        // could not write over.
        std::filesystem::remove_all(dir() / "PALS.CHR");
        dicttest::compileInto(dicttest::sourceOf({"Hello"}), dir());
        c.spoil();
        const auto run = show(vga, 0);
        ASSERT_EQ(run.status, 0);
        const platform::GraphicsScreen& page = run.snapshots.at(0).model.graphics;
        ASSERT_TRUE(page.active);
        // The refusal text is drawn where the sign would be. It must run wider than 150 to 450 and
        // stay within 8 pixels of the sign's centre row.
        const Box message = litBox(page, 0, vga.wordY - 9);
        EXPECT_LT(message.left, 150);
        EXPECT_GT(message.right, 450);
        EXPECT_GE(message.top, vga.signY - 8);
        EXPECT_LE(message.bottom, vga.signY + 8);
        EXPECT_NE(litBox(page, vga.wordY - 8, vga.description2Y), Box{}) << "the texts as usual";
    }
}

}  // namespace
