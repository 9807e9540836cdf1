/*
 * Drives ui::chooseMenuItem over a table built by ui::clearMenuItems and ui::addMenuItem, checking
 * the returned choice, the item drawn in bar colours, the cursor shape and the note callback.
 * Choices are one-based: Enter returns the highlighted item's number, Esc 0, a hotkey the number
 * of the label it matches, and F1 its key code 315. Mode 1 moves through a list; mode 2 moves
 * through a grid of 15-row columns.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/screen_model.h"
#include "support/program_run.h"
#include "ui/menu_chooser.h"
#include "ui/ui_state.h"

namespace {

using shelltest::kBarAttr;
using shelltest::kTextAttr;

struct Item {
    const char* label;
    int row;
    int column;
};

// The main menu's items, a convenient list of eight.
const std::vector<Item> kEight = {
    {"Letters", 2, 2}, {"Words", 2, 12}, {"Textfile", 2, 20}, {"Quiz", 2, 31},
    {"Dictionary", 2, 38}, {"Setup", 2, 51}, {"Exit", 2, 59}, {"Help-F1", 2, 72},
};

// Grid items laid out as the dictionary browser lays them: columns of 15 rows.
std::vector<Item> gridItems(int count) {
    // Static so the strings outlive each call, since Item keeps only the c_str pointer.
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> all;
        for (int i = 0; i < ui::kMenuItemCapacity; ++i) all.push_back("w" + std::to_string(i));
        return all;
    }();
    std::vector<Item> items;
    for (int i = 0; i < count; ++i)
        items.push_back({labels[i].c_str(), 4 + i % 15, 2 + 16 * (i / 15)});
    return items;
}

struct Outcome {
    headless::RunResult run;
    // -1 marks a choice the piece never set.
    int choice = -1;
    std::uint16_t shapeAfter = 0;
};

// The cursor shape is set before the table is filled, so a test can see what the chooser leaves
// and what it records.
Outcome choose(const std::vector<Item>& items, int start, int mode, const std::string& keys,
               std::uint16_t shape = 0x0607) {
    Outcome out;
    out.run = shelltest::runPiece(keys, [&] {
        platform::setCursorShape(shape);
        ui::clearMenuItems();
        for (const Item& item : items) ui::addMenuItem(item.row, item.column, item.label);
        out.choice = ui::chooseMenuItem(start, mode);
        out.shapeAfter = platform::getCursorShape();
    });
    return out;
}

// The items drawn in bar colours in a snapshot (normally exactly one).
std::vector<int> highlighted(const headless::Snapshot& snapshot, const std::vector<Item>& items) {
    std::vector<int> on;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        // An item counts as highlighted only when its whole label span carries kBarAttr.
        if (shelltest::spanHasAttr(snapshot, item.column, item.row,
                                   static_cast<int>(std::strlen(item.label)), kBarAttr))
            on.push_back(static_cast<int>(i));
    }
    return on;
}

TEST(MenuChooser, StartHighlightsTheGivenItemOrElseTheFirst) {
    const struct {
        int start;
        int index;
    } cases[] = {{0, 0}, {315, 0}, {9, 0}, {-2, 0}, {3, 2}, {8, 7}};
    for (const auto& c : cases) {
        const Outcome out = choose(kEight, c.start, 1, "Enter");
        ASSERT_FALSE(out.run.snapshots.empty());
        EXPECT_EQ(highlighted(out.run.snapshots.front(), kEight), std::vector<int>{c.index})
            << "start " << c.start;
        EXPECT_EQ(out.choice, c.index + 1) << "start " << c.start;
    }
}

TEST(MenuChooser, ListMovesAndWraps) {
    const struct {
        int start;
        const char* keys;
        int choice;
    } cases[] = {
        {1, "Up Enter", 8},      {8, "Down Enter", 1},   {1, "Left Enter", 8},
        {8, "Right Enter", 1},   {3, "Down Down Up Enter", 4},
        {3, "Right Right Left Enter", 4},
    };
    // In list mode both pairs of arrows step one item, wrapping from first to last and back.
    for (const auto& c : cases)
        EXPECT_EQ(choose(kEight, c.start, 1, c.keys).choice, c.choice) << c.start << " " << c.keys;
}

TEST(MenuChooser, GridJumpsByColumnsAndWrapsPastTheEndToTheFirst) {
    const auto items = gridItems(20);
    const struct {
        int index;
        const char* keys;
        int landed;
    } cases[] = {
        {10, "Right", 0},  // 25 is past the end
        {3, "Left", 0},    // 63
        {17, "Right", 0},  // 32
        {15, "Left", 0},   // 75
        {2, "Right", 17},  {17, "Left", 2},
        {14, "Down", 15},  {15, "Up", 14},
        {0, "Up", 19},     {19, "Down", 0},
    };
    for (const auto& c : cases) {
        // Indexes here are zero-based, so one is added going in and expected coming out. Left and
        // Right step 15 items within the grid, while a landing past the twentieth item falls on
        // the first.
        const Outcome out = choose(items, c.index + 1, 2, std::string(c.keys) + " Enter");
        EXPECT_EQ(out.choice, c.landed + 1) << "from " << c.index << " " << c.keys;
    }
}

TEST(MenuChooser, GridOfAFullTableReachesTheLastColumnAndBack) {
    const auto items = gridItems(76);
    // With 76 items, index 75 sits alone at the top of a sixth column.
    EXPECT_EQ(choose(items, 76, 2, "Right Enter").choice, 16);   // 75 - 60
    EXPECT_EQ(choose(items, 16, 2, "Left Enter").choice, 76);    // 15 + 60
    EXPECT_EQ(choose(items, 61, 2, "Right Enter").choice, 76);   // 60 + 15
}

TEST(MenuChooser, HotkeyChoosesTheFirstMatchingLabelAtOnce) {
    for (const char* key : {"e", "E"}) {
        // The hotkey chooses with no Enter in the script and matches a label's first letter in
        // either case, so e skips Letters and picks Exit, number 7.
        const Outcome out = choose(kEight, 1, 1, key);
        EXPECT_EQ(out.choice, 7) << key;
        // The bar never moved to Exit: it is drawn back in the text pair.
        EXPECT_TRUE(shelltest::spanHasAttr(out.run.snapshots.back(), 59, 2, 4, kTextAttr));
    }
    const std::vector<Item> twins = {{"Beta", 3, 2}, {"alpha", 4, 2}, {"Able", 5, 2}};
    // alpha, number 2, wins over Able by coming first, and Beta's inner a does not match.
    EXPECT_EQ(choose(twins, 3, 1, "A").choice, 2);
    EXPECT_EQ(choose(twins, 3, 1, "a").choice, 2);
}

TEST(MenuChooser, KeysThatChooseNothingKeepTheBar) {
    // Six keys that neither move nor choose, then Enter, give eight snapshots; every one before
    // the last still highlights Quiz, index 3.
    const Outcome out = choose(kEight, 4, 1, "z 1 Home PgUp Tab [ Enter");
    EXPECT_EQ(out.choice, 4);
    ASSERT_EQ(out.run.snapshots.size(), 8u);
    for (std::size_t n = 0; n + 1 < out.run.snapshots.size(); ++n)
        EXPECT_EQ(highlighted(out.run.snapshots[n], kEight), std::vector<int>{3}) << n;
}

TEST(MenuChooser, CursorHiddenWhileChoosingAndRestoredOnlyByEnterAndEsc) {
    const struct {
        const char* keys;
        int choice;
        bool restored;
    } cases[] = {{"Enter", 1, true}, {"Esc", 0, true}, {"F1", 315, false}, {"q", 4, false}};
    for (const auto& c : cases) {
        // Only Enter and Esc restore the shape the chooser found; F1 and a hotkey leave the cursor
        // hidden. The found shape is recorded in ui::state() either way.
        const Outcome out = choose(kEight, 1, 1, c.keys, 0x0B0C);
        EXPECT_TRUE(out.run.snapshots.front().model.text.cursorHidden()) << c.keys;
        EXPECT_EQ(out.choice, c.choice) << c.keys;
        EXPECT_EQ(out.shapeAfter, c.restored ? 0x0B0C : platform::hiddenCursorShape) << c.keys;
        EXPECT_EQ(ui::state().menuCursorShape, 0x0B0C) << c.keys;
    }
}

TEST(MenuChooser, LeavesEveryLabelInTheTextPair) {
    const Outcome out = choose(kEight, 2, 1, "Down Enter");
    const auto& last = out.run.snapshots.back();
    // After choosing, every label is redrawn in kTextAttr, and that pair stays the current
    // attribute.
    EXPECT_TRUE(highlighted(last, kEight).empty());
    for (const Item& item : kEight) {
        EXPECT_EQ(shelltest::rowText(last, item.row, item.column,
                                     item.column + static_cast<int>(std::strlen(item.label)) - 1),
                  item.label);
    }
    EXPECT_EQ(last.model.text.attribute, kTextAttr);
}

TEST(MenuChooser, GridCallsTheNoteWithTheHighlightedIndexAndTheListNever) {
    // Static so the captureless lambdas can reach it; cleared because it outlives each test.
    static std::vector<int> noted;
    noted.clear();
    const auto items = gridItems(20);
    shelltest::runPiece("Down Right Enter Enter", [&] {
        ui::clearMenuItems();
        for (const Item& item : items) ui::addMenuItem(item.row, item.column, item.label);
        ui::chooseMenuItem(1, 2, [](int index) { noted.push_back(index); });
        ui::chooseMenuItem(1, 1, [](int index) { noted.push_back(-1 - index); });
    });
    // The grid notes 0 at the start, 1 after Down and 16 after Right; no negative entry means the
    // list call never notes.
    EXPECT_EQ(noted, (std::vector<int>{0, 1, 16}));
}

TEST(MenuItemTable, AFullTableTakesNoMoreItems) {
    int count = 0;
    headless::RunResult run = shelltest::runPiece("", [&] {
        ui::clearMenuItems();
        // Rows repeat every 25 so every item fits on the screen.
        for (int i = 0; i < ui::kMenuItemCapacity; ++i) ui::addMenuItem(1 + i % 25, 1, "x");
        // With the table full, this item is neither counted nor drawn at row 25, columns 40 to 47.
        ui::addMenuItem(25, 40, "overflow");
        count = ui::menuItemCount();
    });
    EXPECT_EQ(count, ui::kMenuItemCapacity);
    EXPECT_EQ(shelltest::rowText(run.snapshots.back(), 25, 40, 47), std::string(8, ' '));
}

TEST(MenuItemTable, AnEmptyTableChoosesNothing) {
    int choice = -1;
    int countAfterClear = -1;
    headless::RunResult run = shelltest::runPiece("", [&] {
        // Adding first shows that clearing empties a table that held an item.
        ui::addMenuItem(2, 2, "gone");
        ui::clearMenuItems();
        countAfterClear = ui::menuItemCount();
        // With nothing to choose, grid mode returns 0, the same value as Esc.
        choice = ui::chooseMenuItem(1, 2);
    });
    EXPECT_EQ(countAfterClear, 0);
    EXPECT_EQ(choice, 0);
    EXPECT_EQ(run.status, 0);   // returned without waiting for a key
}

}  // namespace
