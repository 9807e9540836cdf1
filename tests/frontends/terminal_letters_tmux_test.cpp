// Letters mode in the real palmora in a real terminal: a private tmux server, keys
// sent with send-keys, the screen read back with capture-pane. The sign screen comes
// out as the terminal's symbols; the hand's picture must stand where the sign goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/terminal_capture.h"
#include "support/tmux_terminal.h"

namespace {

using test_support::cellsOf;

// Where the non-blank cells of a screen lie.
struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, cells = 0;
};

Ink inkOf(const std::string& screen) {
    Ink ink;
    std::istringstream in(screen);
    int row = 0;
    for (std::string line; std::getline(in, line); ++row) {
        const auto cells = cellsOf(line);
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            if (cells[static_cast<std::size_t>(column)] == " ") continue;
            ink.left = std::min(ink.left, column);
            ink.right = std::max(ink.right, column);
            ink.top = std::min(ink.top, row);
            ink.bottom = std::max(ink.bottom, row);
            ++ink.cells;
        }
    }
    return ink;
}

// What keeps the ink from being a sign where the sign goes, or nothing. 100 x 30 cells
// show the 320 x 200 CGA screen as 80 x 30 cells from column 10; the sign is centred at
// (160, 90): column 50, row 13.5, and 47 x 40 units at size 3 spans about a third of the
// width and more than half of the height.
std::string misplaced(const Ink& ink) {
    const int middleColumn = (ink.left + ink.right) / 2, middleRow = (ink.top + ink.bottom) / 2;
    const int width = ink.right - ink.left, height = ink.bottom - ink.top;
    if (ink.cells <= 40) return "only " + std::to_string(ink.cells) + " cells of ink";
    if (std::abs(middleColumn - 50) > 4) return "the middle in column " + std::to_string(middleColumn);
    if (std::abs(middleRow - 13) > 3) return "the middle on row " + std::to_string(middleRow);
    if (width <= 15 || width >= 45) return std::to_string(width) + " columns wide";
    if (height <= 10 || height >= 28) return std::to_string(height) + " rows high";
    return "";
}

// palmora started with the number 2 (Letters without its prompt) in a terminal of 100 x
// 30 whose directory holds an empty dictionary: no notice about it.
class LettersInTmux : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(t_.dir() / "PAL1.DCT");
        t_.line(test_support::shellQuote(PALMORA_TERMINAL_EXE) + " --data-dir . 2; echo status=$?");
    }

    void keys(const std::string& names) { t_.keys(names); }
    bool waitUntil(const std::function<bool(const std::string&)>& test, const std::string& what) {
        return t_.waitUntil(test, what);
    }
    bool waitFor(const std::string& text) { return t_.waitFor(text); }

    test_support::TmuxTerminal t_{100, 30};
};

TEST_F(LettersInTmux, SignOfTheKeyStandsWhereTheSignGoes) {
    ASSERT_TRUE(waitFor("Press any key to start Palmora..."));
    keys("Space");
    ASSERT_TRUE(waitFor("P A L M O R A"));
    keys("l");
    // The number 2 on the command line: no prompt, so the sign screen starts blank.
    ASSERT_TRUE(waitUntil([](const std::string& s) { return inkOf(s).cells == 0; }, "the blank sign screen"));

    keys("b");
    // The terminal may show a part of the sign first: the whole sign is waited for.
    std::string b;
    waitUntil(
        [&](const std::string& s) {
            b = s;
            return misplaced(inkOf(s)).empty();
        },
        "the sign of B where it goes");
    EXPECT_EQ(misplaced(inkOf(b)), "") << b;

    // Another key, another hand shape in the same place.
    keys("y");
    ASSERT_TRUE(waitUntil([&](const std::string& s) { return inkOf(s).cells > 40 && s != b; }, "the sign of Y"));

    keys("Escape");
    ASSERT_TRUE(waitFor("P A L M O R A"));
    keys("e");
    EXPECT_TRUE(waitFor("status=0"));
}

}  // namespace
