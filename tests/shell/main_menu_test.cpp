/*
 * Runs the whole program through shelltest::runProgram with scripted keys and optional arguments,
 * and checks the main menu on the snapshots it returns. The checks cover its drawing, where the
 * bar stands after leaving and coming back, the Exit ending, the command-line number and the first
 * start without files. A snapshot counts as the menu when row 10 holds the title. barOn names the
 * label that carries the bar attribute on row 2, using the columns in kItems. MainMenu prepares a
 * config and a dictionary in its InTempDir directory before each test; FirstRun leaves that
 * directory empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/shell_state.h"
#include "support/program_run.h"
#include "ui/ui_state.h"

namespace {

using shelltest::kBarAttr;
using shelltest::kTextAttr;

struct MenuItem {
    const char* label;
    int column;
};
// The labels as drawn on row 2, with their first columns; "Setup", for one, spans columns 51 to
// 55.
const MenuItem kItems[] = {
    {"Letters", 2}, {"Words", 12}, {"Textfile", 20}, {"Quiz", 31},
    {"Dictionary", 38}, {"Setup", 51}, {"Exit", 59}, {"Help-F1", 72},
};

bool isMainMenu(const headless::Snapshot& s) {
    return shelltest::rowText(s, 10, 23, 47) == "****  P A L M O R A  ****";
}

// The label under the bar on a main-menu snapshot, "" when none is.
std::string barOn(const headless::Snapshot& s) {
    // Every highlighted label is appended, so two highlighted at once give a joined string that
    // matches no single label.
    std::string on;
    for (const MenuItem& item : kItems)
        if (shelltest::spanHasAttr(s, item.column, 2, static_cast<int>(std::string(item.label).size()),
                                   kBarAttr))
            on += item.label;
    return on;
}

class MainMenu : public shelltest::InTempDir {
protected:
    // Each test gets a default config and an empty PAL1.DCT, so the first snapshot is already the
    // menu, with no notice or dictionary message before it.
    void SetUp() override {
        InTempDir::SetUp();
        writeDefaultConfig();
        writeFile("PAL1.DCT", "");
    }
};

// The first snapshot is the menu before any key is read.
TEST_F(MainMenu, FirstPassDrawsTheWholeMenuWithLettersHighlighted) {
    const auto run = shelltest::runProgram("Esc Enter");
    const auto& first = run.snapshots.front();
    ASSERT_TRUE(isMainMenu(first));
    EXPECT_EQ(barOn(first), "Letters");
    for (const MenuItem& item : kItems) {
        const int len = static_cast<int>(std::string(item.label).size());
        EXPECT_EQ(shelltest::rowText(first, 2, item.column, item.column + len - 1), item.label);
    }
    EXPECT_EQ(shelltest::rowText(first, 10), shelltest::paddedRow(23, "****  P A L M O R A  ****"));
    EXPECT_EQ(shelltest::rowText(first, 21),
              shelltest::paddedRow(18, "**  Arrow keys to select, then press <enter>.  **"));
    // The credit line and the maker's notice start at their columns.
    EXPECT_EQ(shelltest::rowText(first, 13, 1, 33).find_first_not_of(' '), 32u);
    EXPECT_EQ(shelltest::rowText(first, 24, 1, 25).find_first_not_of(' '), 24u);
    // Everything outside the bar is in the text pair, the background included.
    EXPECT_TRUE(shelltest::spanHasAttr(first, 1, 25, 80, kTextAttr));
    EXPECT_TRUE(first.model.text.cursorHidden());
}

// Four snapshots for three keys: the first Esc moves the bar to Exit, the second leaves it there,
// and Enter on Exit ends with status 0.
TEST_F(MainMenu, EscMovesTheBarToExitAndKeepsItThere) {
    const auto run = shelltest::runProgram("Esc Esc Enter");
    ASSERT_EQ(run.snapshots.size(), 4u);
    EXPECT_EQ(barOn(run.snapshots[1]), "Exit");
    EXPECT_EQ(barOn(run.snapshots[2]), "Exit");
    EXPECT_EQ(run.status, 0);
}

// The hotkey, in either letter case, quits at once, so only the menu and the final screen are
// captured. The final screen is blank, and the cursor is back to the shape recorded at startup.
TEST_F(MainMenu, ExitHotkeyEndsAtOnceOnAClearedGreyScreenWithTheStartupCursor) {
    for (const char* key : {"e", "E"}) {
        const auto run = shelltest::runProgram(key);
        EXPECT_EQ(run.status, 0) << key;
        ASSERT_EQ(run.snapshots.size(), 2u) << key;
        const auto& last = run.snapshots.back();
        // The first snapshot holds the shape the menu set, which the ending must replace.
        const std::uint16_t startShape = run.snapshots.front().model.text.cursorShape;
        EXPECT_FALSE(last.model.text.cursorHidden()) << key;
        EXPECT_EQ(last.model.text.cursorShape, ui::state().startupCursorShape) << key;
        EXPECT_NE(last.model.text.cursorShape, startShape) << key;   // the menu had hidden it
        for (int row = 1; row <= 25; ++row) {
            EXPECT_EQ(shelltest::rowText(last, row), std::string(80, ' ')) << key << " row " << row;
            EXPECT_TRUE(shelltest::spanHasAttr(last, 1, row, 80, 0x07)) << key << " row " << row;
        }
    }
}

// Each case leaves the menu, comes back, and runs out of keys there.
TEST_F(MainMenu, BarComesBackOnTheItemLastUsed) {
    const struct {
        const char* keys;   // ending on the main menu again
        const char* bar;
    } cases[] = {
        {"H x x", "Help-F1"},                    // the Help-F1 item by its hotkey
        {"Left Enter x x", "Help-F1"},           // Left from Letters wraps to Help-F1
        {"F1 x x", "Letters"},
        {"s Esc n", "Setup"},                    // Setup leaves menuChoice at 0
        {"l Esc", "Letters"},                    // the sign modes end on Esc
        {"Right Enter Esc", "Words"},
        {"t x", "Textfile"},                     // no text file here: its message
        {"q Esc", "Quiz"},
        {"Right Right Right Right Enter Esc", "Dictionary"},   // the empty dictionary, left with Esc
    };
    for (const auto& c : cases) {
        const auto run = shelltest::runProgram(c.keys);
        EXPECT_EQ(run.status, 3) << c.keys;   // the keys ran out on the menu
        const auto& back = run.snapshots.back();
        ASSERT_TRUE(isMainMenu(back)) << c.keys;
        EXPECT_EQ(barOn(back), c.bar) << c.keys;
    }
}

// Two runs in one process: the first gets "5" and ends with the bar on Exit, yet the second starts
// on Letters with lettersPromptOption back at 0.
TEST_F(MainMenu, EachRunStartsAfreshInTheSameProcess) {
    const auto first = shelltest::runProgram("Esc Esc", {"5"});
    ASSERT_EQ(barOn(first.snapshots.back()), "Exit");
    const auto second = shelltest::runProgram("Enter");
    EXPECT_EQ(barOn(second.snapshots.front()), "Letters");
    EXPECT_EQ(shell::state().lettersPromptOption, 0);
}

// Help is reached by its hotkey; after it, the rows the menu leaves empty must be blank again.
TEST_F(MainMenu, EveryPassRedrawsFromAClearedScreen) {
    const auto run = shelltest::runProgram("H x x");
    const auto& back = run.snapshots.back();
    ASSERT_TRUE(isMainMenu(back));
    for (int row : {3, 4, 12, 22, 23})
        EXPECT_EQ(shelltest::rowText(back, row), std::string(80, ' ')) << row;
}

// A single argument is read as a number. Leading blanks and a sign are taken and reading stops at
// the first non-digit, so "+7x" is 7 and "abc" or "" is 0. The value keeps 16 bits: 70000 becomes
// 70000 - 65536 = 4464, and 65535 becomes -1. With two arguments, neither is read.
TEST_F(MainMenu, CommandLineNumberIsReadOnlyWhenItIsTheOnlyArgument) {
    const struct {
        std::vector<std::string> args;
        std::int16_t option;
    } cases[] = {
        {{}, 0},          {{"1"}, 1},        {{"abc"}, 0},          {{"+7x"}, 7},
        {{"-3"}, -3},     {{"  42"}, 42},    {{"70000"}, 4464},     {{"-70000"}, -4464},
        {{"65535"}, -1},  {{""}, 0},         {{"1", "2"}, 0},
        {{"123456789012345678901234567890"}, 0x0AD2},
    };
    for (const auto& c : cases) {
        const auto run = shelltest::runProgram("e", c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(shell::state().lettersPromptOption, c.option)
            << (c.args.empty() ? "(none)" : c.args.front()) << " of " << c.args.size();
    }
}

class FirstRun : public shelltest::InTempDir {};

// With no config and no dictionary, the run shows the notice, then the dictionary message, then
// the menu with the bar on Letters, and e quits: four snapshots for three keys.
TEST_F(FirstRun, ShowsTheSettingsNoticeThenTheDictionaryMessageThenTheMenu) {
    const auto run = shelltest::runProgram("x x e");
    ASSERT_EQ(run.snapshots.size(), 4u);
    EXPECT_EQ(shelltest::rowText(run.snapshots[0], 4),
              shelltest::paddedRow(3, "Optional configuration file not found."));
    EXPECT_EQ(shelltest::rowText(run.snapshots[1], 3),
              shelltest::paddedRow(3, "A  Can't open dictionary file.  Check name."));
    EXPECT_TRUE(isMainMenu(run.snapshots[2]));
    EXPECT_EQ(barOn(run.snapshots[2]), "Letters");
    EXPECT_EQ(run.status, 0);
}

}  // namespace
