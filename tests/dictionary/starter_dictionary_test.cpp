// The starter dictionary PAL1 as the build makes it: every entry of its source loads,
// and every entry's page shows its sign as the sign font draws it, clear of the text
// rows, on each adapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "dictionary/dictionary_table.h"
#include "dictionary/sign_page.h"
#include "dictionary_fixtures.h"
#include "fonts/text_drawing.h"
#include "platform/graphics.h"
#include "platform/screen_model.h"
#include "support/program_run.h"
#include "support/setup_run.h"

namespace {

// One adapter's run of the test: driver and mode go into the program's settings, while pageMode is
// the mode used when the sign is drawn directly; signY is the row the sign is centred on and wordY
// fixes where the text rows begin; the four scale values go to setusercharsize.
struct Page {
    const char* name;
    int driver, mode, pageMode;
    int signY, wordY;
    int multX, divX, multY, divY;   // with handSize 3
};

// The whole check repeats for each row; CGA scales the sign by 5/1 across and 5/2 down where the
// others use 3/1 both ways, and its pageMode differs from its settings mode.
const Page kPages[] = {
    {"VGA", 9, 2, 2, 200, 435, 3, 1, 3, 1},
    {"EGA", 3, 1, 1, 150, 310, 3, 1, 3, 1},
    {"CGA", 1, 0, 4, 80, 170, 5, 1, 5, 2},
};

// Rows 0 to last of a picture.
std::vector<std::uint8_t> rowsOf(const platform::GraphicsScreen& g, int last) {
    // Copies the first (last + 1) * width bytes, so last must be below the screen height; on a
    // 640-wide screen, last = 9 gives 6400 bytes.
    return {g.pixels.begin(), g.pixels.begin() + static_cast<std::ptrdiff_t>(last + 1) * g.width};
}

// The sign alone, drawn through the fonts operations.
platform::GraphicsScreen signDrawnDirectly(const Page& p, std::uint8_t code) {
    platform::GraphicsScreen picture;
    // A separate scripted run with no keys, so the reference picture comes from the fonts code
    // alone and not from the dictionary page.
    headless::runScripted({}, [&](platform::Host&) {
        // Clears names and images left by an earlier run, so PALS.CHR is installed afresh at its
        // first user place.
        fonts::resetFonts();
        int driver = p.driver, mode = p.pageMode;
        platform::registerDriverImage(p.driver == platform::CGA ? platform::DriverImage::Cga
                                                                : platform::DriverImage::EgaVga);
        platform::initgraph(&driver, &mode, "");
        // CGA keeps the default drawing colour; the other adapters draw in colour 3, which the
        // page comparison below needs to match.
        if (p.driver != platform::CGA) platform::setcolor(3);
        // A writable array, since installuserfont may rewrite the caller's string in place.
        char name[] = "PALS.CHR";
        fonts::settextstyle(fonts::installuserfont(name), 0, 0);
        // Centred both ways, so the sign sits on x = 300 and y = signY.
        fonts::settextjustify(1, 1);
        fonts::setusercharsize(p.multX, p.divX, p.multY, p.divY);
        const char text[2] = {static_cast<char>(code), '\0'};
        fonts::outtextxy(300, p.signY, text);
        // The screen is copied before the run ends, while the graphics session is still open.
        picture = platform::pc().graphics;
        return 0;
    });
    return picture;
}

class StarterDictionary : public shelltest::InTempDir {};

TEST_F(StarterDictionary, LoadsEveryEntryAndShowsEachSignOnItsPage) {
    for (const char* file : {"PAL1.DCT", "PALS.CHR"})
        std::filesystem::copy_file(std::filesystem::path(PALMORA_SHIPPED_DIR) / file, dir() / file);
    const dictc::Dictionary source = dictc::parseDictionarySource(PALMORA_STARTER_SOURCE);
    const int n = static_cast<int>(source.entries.size());
    // Guards against a source that parses to few or no entries, which would make the loops below
    // prove nothing.
    ASSERT_GE(n, 40);

    for (const Page& p : kPages) {
        SCOPED_TRACE(p.name);
        int count = -1;
        std::string keys;
        // One "x " key per entry, read by the program while it steps through the signs.
        for (int i = 0; i < n; ++i) keys += "x ";
        const auto run = configtest::runBody({.keys = keys,
                                              .prepare =
                                                  [&](config::Settings& s) {
                                                      // Only driver and mode reach the settings; pageMode
                                                      // is used just by the direct drawing.
                                                      s.graphDriver = static_cast<std::int16_t>(p.driver);
                                                      s.graphMode = static_cast<std::int16_t>(p.mode);
                                                  }},
                                             [&] {
                                                 fonts::resetFonts();
                                                 dictionary::reloadDictionary();
                                                 // The loaded count must equal the source's entries;
                                                 // that is, every entry loaded.
                                                 count = dictionary::state().dictionaryCount;
                                                 for (int i = 0; i < count; ++i) dictionary::showDictionarySign(i);
                                             });
        ASSERT_EQ(count, n);
        // One snapshot per entry plus one more; snapshot i is taken as entry i's page.
        ASSERT_EQ(run.snapshots.size(), static_cast<std::size_t>(n) + 1);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(source.entries[i].word);
            const platform::GraphicsScreen& page = run.snapshots[i].model.graphics;
            ASSERT_TRUE(page.active);
            const platform::GraphicsScreen sign = signDrawnDirectly(p, source.entries[i].signCode);
            // The text rows start 8 rows above wordY; for VGA, 435 - 8 = 427, so rows 0 to 426
            // belong to the sign.
            const int textTop = p.wordY - 8;
            // Something is drawn, and nothing of it reaches the text rows.
            const auto textRows = sign.pixels.begin() + static_cast<std::ptrdiff_t>(textTop) * sign.width;
            const auto lit = [](std::uint8_t c) { return c != 0; };
            EXPECT_TRUE(std::any_of(sign.pixels.begin(), textRows, lit));
            EXPECT_TRUE(std::none_of(textRows, sign.pixels.end(), lit));
            // Above the text rows the page must match the directly drawn sign byte for byte, so
            // the page draws nothing else there and uses the sign font's own placement.
            EXPECT_TRUE(rowsOf(page, textTop - 1) == rowsOf(sign, textTop - 1));
        }
    }
}

}  // namespace
