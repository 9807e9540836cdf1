// The dictionary browser through the headless host: the grid, its moves, hotkeys and
// remembered entry, and what it shows for an empty or an oversized dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dictionary/dictionary_browser.h"
#include "dictionary/dictionary_table.h"
#include "dictionary_fixtures.h"
#include "fonts/text_drawing.h"
#include "platform/console.h"
#include "support/program_run.h"
#include "support/setup_run.h"
#include "ui/menu_chooser.h"

namespace {

using shelltest::rowText;

// Twenty words: one full column of 15 and five more. Cup, at index 12, shares a first letter with
// Cat at index 2, for the hotkey test.
const std::vector<std::string> kWords = {"Apple", "Bread", "Cat",  "Dog",  "Egg",   "Fish", "Goat",
                                         "Hat",   "Ink",   "Jam",  "Kite", "Lamp",  "Cup",  "Nest",
                                         "Owl",   "Pig",   "Queen", "Rose", "Sun",  "Tree"};

// Item i stands in row 4 + i % 15 and column 2 + 16 × (i / 15). For example, item 17 is at row 6,
// column 18.
int gridRow(int i) { return 4 + i % 15; }
int gridColumn(int i) { return 2 + 16 * (i / 15); }

// The grid item that carries the bar; -1 for none.
int barOn(const headless::Snapshot& s, int count) {
    // Looks only at the first cell of each item's place.
    for (int i = 0; i < count; ++i)
        if (s.attr(gridColumn(i), gridRow(i)) == configtest::kBarAttr) return i;
    return -1;
}

bool isGrid(const headless::Snapshot& s) {
    // The grid is recognised by text mode plus the ESC line on row 24, columns 24 to 56.
    return s.model.graphics.active == false &&
           rowText(s, 24, 24, 56) == "***  Press ESC when finished. ***";
}

bool isSignPage(const headless::Snapshot& s) { return s.model.graphics.active; }

class Browser : public shelltest::InTempDir {
protected:
    headless::RunResult browse(const std::string& keys) {
        return configtest::runBody({.keys = keys}, [] {
            // Fonts are reset on every run, so the sign pages start from the same font state.
            fonts::resetFonts();
            dictionary::runDictionary();
        });
    }
};

// The grid's note, as the browser hands it to the chooser.
TEST(BrowserGrid, ShowsTheHighlightedEntrysSynonymsOnRow20) {
    headless::RunResult run = shelltest::runPiece("Down Down Enter", [&] {
        auto& table = dictionary::state().table;
        std::strcpy(table[1].synonyms, "big, large");
        // A field that fills its whole width, with the next field right behind it.
        std::memset(table[2].synonyms, 'S', sizeof table[2].synonyms);
        std::strcpy(table[2].description1, "NOT A SYNONYM");
        // Text already on row 20 must be overwritten by each note.
        platform::gotoxy(1, 20);
        platform::cputs("left over from before, to the right edge");
        ui::clearMenuItems();
        for (int i = 0; i < 3; ++i) ui::addMenuItem(gridRow(i), gridColumn(i), kWords[i].c_str());
        // Mode 2 with the browser's note, starting on the first item.
        ui::chooseMenuItem(1, 2, dictionary::showSynonyms);
    });
    ASSERT_EQ(run.snapshots.size(), 4u);

    // Entry 0 has none: row 20 blank from column 2 on, in the text pair.
    EXPECT_EQ(rowText(run.snapshots[0], 20, 2), std::string(79, ' '));
    // 79 cells from column 2 reach column 80.
    EXPECT_TRUE(shelltest::spanHasAttr(run.snapshots[0], 2, 20, 79, configtest::kTextAttr));

    const std::string shown = "Synonyms: big, large";
    EXPECT_EQ(rowText(run.snapshots[1], 20, 2),
              shown + std::string(79 - shown.size(), ' '));
    // Only the synonyms text is in the bar colours; the blanks after it are in the text pair.
    EXPECT_TRUE(shelltest::spanHasAttr(run.snapshots[1], 2, 20, static_cast<int>(shown.size()),
                                       configtest::kBarAttr));
    EXPECT_TRUE(shelltest::spanHasAttr(run.snapshots[1], 2 + static_cast<int>(shown.size()), 20,
                                       79 - static_cast<int>(shown.size()), configtest::kTextAttr));

    // 10 characters of label plus the 48 field bytes. "NOT A SYNONYM" must not appear.
    const std::string full = "Synonyms: " + std::string(48, 'S');
    EXPECT_EQ(rowText(run.snapshots[2], 20, 2),
              full + std::string(79 - full.size(), ' '));
}

TEST(BrowserGrid, ListFormShowsNoSynonyms) {
    headless::RunResult run = shelltest::runPiece("Enter", [&] {
        std::strcpy(dictionary::state().table[0].synonyms, "big");
        ui::clearMenuItems();
        ui::addMenuItem(4, 2, "word");
        ui::chooseMenuItem(1, 1, dictionary::showSynonyms);
    });
    // Mode 1 never calls the note, so row 20 stays blank.
    EXPECT_EQ(rowText(run.snapshots.front(), 20), std::string(80, ' '));
}

TEST_F(Browser, LaysTwentyWordsOutInColumnsOfFifteenUnderItsTitle) {
    dicttest::compileInto(dicttest::sourceOf(kWords), dir());
    const auto run = browse("Esc");
    ASSERT_EQ(run.status, 0);
    // One snapshot of the grid, and one after Esc.
    ASSERT_EQ(run.snapshots.size(), 2u);
    const auto& grid = run.snapshots[0];

    const std::string title = rowText(grid, 2);
    EXPECT_EQ(title.substr(35, 12), "Dictionary -");                    // columns 36-47
    EXPECT_EQ(title.substr(49, 4), "PAL1");                            // the name at column 50
    EXPECT_EQ(title.substr(53, 4), "    ");
    EXPECT_NE(title.substr(57, 22), std::string(22, ' '));             // the notice, 58-79
    EXPECT_EQ(title.substr(3, 7), "Palmora");
    EXPECT_EQ(title[79], ' ');

    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(rowText(grid, gridRow(i), gridColumn(i), gridColumn(i) + 15),
                  kWords[i] + std::string(16 - kWords[i].size(), ' '))
            << i;
    // Entries 16 to 20 stand in column 18, rows 4 to 8; the rest of the grid is blank.
    EXPECT_EQ(rowText(grid, 9, 18, 80), std::string(63, ' '));
    // With 20 words there is no third column, so row 4 is blank from column 34.
    EXPECT_EQ(rowText(grid, 4, 34, 80), std::string(47, ' '));
    EXPECT_EQ(rowText(grid, 22), shelltest::paddedRow(15, "Arrow keys to highlight sign, then press <enter>."));
    EXPECT_EQ(rowText(grid, 24), shelltest::paddedRow(24, "***  Press ESC when finished. ***"));
    // Each entry's synonyms in this fixture read "syn" followed by its index.
    EXPECT_EQ(rowText(grid, 20), shelltest::paddedRow(2, "Synonyms: syn 0"));
    EXPECT_TRUE(configtest::spanHasAttr(grid, 2, 20, 15, configtest::kBarAttr));
    EXPECT_EQ(barOn(grid, 20), 0);
}

TEST_F(Browser, MovesAndWrapsThroughTheGridShowingEachWordsSynonyms) {
    // Fish, entry 5, gets no synonyms, so moving onto it must blank row 20.
    dicttest::compileInto(dicttest::sourceOf(kWords, "PAL1", {"Fish"}), dir());
    const struct {
        const char* keys;
        int bar;
    } cases[] = {
        {"Down", 1},          {"Up", 19},           {"Right", 15},
        {"Right Right", 0},   // 30 lies past the end
        {"Left", 0},          // 60 lies past the end
        {"Down Down Down Down Down Down Down Down Down Down Right", 0},   // 10 -> 25 -> 0
        {"Up Up Up Left", 2},     // 17 -> 2
        {"Up Up Up Right", 0},    // 17 -> 32 -> 0
        {"Down Down Down Down Down", 5},
        {"Tab 9 Home", 0},        // keys that choose nothing leave the bar
    };
    for (const auto& c : cases) {
        const auto run = browse(std::string(c.keys) + " Esc");
        ASSERT_EQ(run.status, 0) << c.keys;
        // The last snapshot comes after Esc; the one before it is the grid as the bar left it.
        const auto& last = run.snapshots[run.snapshots.size() - 2];
        ASSERT_TRUE(isGrid(last)) << c.keys;
        EXPECT_EQ(barOn(last, 20), c.bar) << c.keys;
        // Entry 5 is Fish, whose note leaves the row blank.
        const std::string synonyms = c.bar == 5 ? "" : "Synonyms: syn " + std::to_string(c.bar);
        EXPECT_EQ(rowText(last, 20), shelltest::paddedRow(2, synonyms)) << c.keys;
    }
}

TEST_F(Browser, RemembersTheChosenWordUntilItIsLeft) {
    dicttest::compileInto(dicttest::sourceOf(kWords), dir());
    // Enter on Dog, back; Goat by its hotkey, back; F1; Esc; and a new visit.
    headless::RunResult run = configtest::runBody({.keys = "Down Down Down Enter x g x F1 Esc Esc"}, [] {
        fonts::resetFonts();
        dictionary::runDictionary();
        dictionary::runDictionary();
    });
    ASSERT_EQ(run.status, 0);
    const auto& s = run.snapshots;
    // Two browser visits' worth of screens for eleven keys.
    ASSERT_EQ(s.size(), 11u);
    EXPECT_EQ(barOn(s[3], 20), 3);
    EXPECT_TRUE(isSignPage(s[4]));
    EXPECT_TRUE(isGrid(s[5]));
    // Back from the sign page, the bar is on the entry that was chosen, Dog at index 3.
    EXPECT_EQ(barOn(s[5], 20), 3);            // back on Dog
    EXPECT_TRUE(isSignPage(s[6]));            // g opened Goat at once
    EXPECT_EQ(barOn(s[7], 20), 6);
    EXPECT_TRUE(isGrid(s[8]));                // F1: no help, the first word again
    EXPECT_EQ(barOn(s[8], 20), 0);
    // The second runDictionary call starts on the first word.
    EXPECT_EQ(barOn(s[9], 20), 0);            // the next visit starts on the first word
}

TEST_F(Browser, HotkeyOpensTheFirstWordWithThatLetter) {
    dicttest::compileInto(dicttest::sourceOf(kWords), dir());
    for (const char* key : {"c", "C"}) {
        const auto run = browse(std::string("Down ") + key + " x Esc");
        ASSERT_EQ(run.status, 0);
        ASSERT_TRUE(isSignPage(run.snapshots[2])) << key;
        // Cat, at index 2, comes before Cup at 12, so the hotkey opens Cat.
        EXPECT_EQ(barOn(run.snapshots[3], 20), 2) << key;   // Cat, not Cup
    }
}

TEST_F(Browser, EscReturnsToTheMainMenu) {
    // A default settings file, so no first-run notice comes before the main menu.
    writeDefaultConfig();
    dicttest::compileInto(dicttest::sourceOf(kWords), dir());
    const auto run = shelltest::runProgram("d Down Esc");
    ASSERT_EQ(run.status, 3);
    EXPECT_TRUE(isGrid(run.snapshots[1]));
    // The main menu's title row shows that Esc went back to it.
    EXPECT_EQ(rowText(run.snapshots.back(), 10, 23, 47), "****  P A L M O R A  ****");
}

TEST_F(Browser, MissingDictionaryGoesBackToTheMenuAfterItsMessage) {
    // No PAL1.DCT exists in the directory, so the browser shows its message and x dismisses it.
    const auto run = browse("x");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.snapshots.size(), 2u);
    EXPECT_EQ(rowText(run.snapshots[0], 3), shelltest::paddedRow(3, "B  Can't open dictionary file.  Check name."));
}

TEST_F(Browser, EmptyDictionarySaysSoAndIsLeftWithAnyKey) {
    for (const char* key : {"Esc", "Enter", "a"}) {
        // Rewritten as a zero-byte file on every round.
        dicttest::writeBytes(dir() / "PAL1.DCT", "", 0);
        const auto run = browse(key);
        ASSERT_EQ(run.status, 0) << key;
        ASSERT_EQ(run.snapshots.size(), 2u) << key;
        const auto& shown = run.snapshots[0];
        EXPECT_EQ(rowText(shown, 4), shelltest::paddedRow(2, "This dictionary has no words.")) << key;
        // The title and the ESC line still frame the empty page.
        EXPECT_EQ(rowText(shown, 2, 36, 53), "Dictionary -  PAL1");
        EXPECT_EQ(rowText(shown, 24), shelltest::paddedRow(24, "***  Press ESC when finished. ***"));
    }
}

TEST_F(Browser, ShowsTheFirstSeventyFiveWordsAndSaysThatThereAreMore) {
    std::vector<std::string> words;
    for (int i = 0; i < 75; ++i) words.push_back("w" + std::to_string(i));
    std::string records;
    for (const auto& w : words) records += dicttest::bytesOf(dicttest::entry(w));
    // The 76th record, one past what the grid holds.
    records += dicttest::bytesOf(dicttest::entry("Zebra"));   // the 76th
    dicttest::writeBytes(dir() / "PAL1.DCT", records.data(), records.size());

    // Up wraps to 74. z finds no item, since Zebra is not in the grid. Right takes 74 to 14.
    const auto run = browse("Up z Right Esc");
    ASSERT_EQ(run.status, 0);
    const auto& grid = run.snapshots[0];
    // Item 74 is at row 4 + 14 = 18, column 2 + 16 × 4 = 66.
    EXPECT_EQ(rowText(grid, 18, 66, 80), "w74" + std::string(12, ' '));
    EXPECT_EQ(rowText(grid, 19), shelltest::paddedRow(2, "Only the first 75 words of this dictionary are shown."));
    // No label in the last grid column spills into column 80.
    for (int row = 4; row <= 18; ++row) EXPECT_EQ(rowText(grid, row, 80, 80), " ") << row;
    EXPECT_EQ(barOn(run.snapshots[1], 75), 74);   // Up wraps to the last word shown
    EXPECT_EQ(barOn(run.snapshots[2], 75), 74);   // z chooses nothing: Zebra is not shown
    EXPECT_EQ(barOn(run.snapshots[3], 75), 14);   // 74 -> 14
}

TEST_F(Browser, AnyRecordContentStaysWithinItsFieldAndItsGridPlace) {
    dictionary::DictionaryEntry wild{};
    // Every byte is 'x', so no field has a terminator.
    std::memset(&wild, 'x', sizeof wild);   // no terminator anywhere
    wild.word[0] = 'Q';
    // A newline and a bell inside the word must show as blanks, not move the cursor or sound.
    wild.word[3] = '\n';
    wild.word[5] = '\a';
    dictionary::DictionaryEntry second = dicttest::entry("Second", "two");
    std::string records = dicttest::bytesOf(wild) + dicttest::bytesOf(second);
    dicttest::writeBytes(dir() / "PAL1.DCT", records.data(), records.size());
    dicttest::compileInto(dicttest::sourceOf({"Q"}, "PAL1"), dir() / "unused");

    const auto run = browse("Enter x Down Esc");
    ASSERT_EQ(run.status, 0);
    // The word is cut at 13 characters, so it does not spill into column 18.
    EXPECT_EQ(rowText(run.snapshots[0], 4, 1, 17), " Qxx x xxxxxxx   ");   // 13 characters, controls as blanks
    EXPECT_EQ(rowText(run.snapshots[0], 5, 2, 7), "Second");
    // No sign font: the support-file message, and the grid again.
    EXPECT_EQ(rowText(run.snapshots[1], 3), shelltest::paddedRow(3, "Can't open support file.  Check name."));
    EXPECT_TRUE(isGrid(run.snapshots[2]));
    // Down moves onto Second, whose synonyms are "two".
    EXPECT_EQ(rowText(run.snapshots[3], 20), shelltest::paddedRow(2, "Synonyms: two"));
}

}  // namespace
