// The strings on the sign screens, read from the snapshot's graphics-text section: the
// whole program run in-process through the headless runner.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontends/headless/scripted_run.h"
#include "support/headless_test_support.h"
#include "shell/program.h"

namespace {

struct Screen {
    const char* name;
    int graphDriver, graphMode;
    const char* keys;
    std::vector<std::string> expected;   // the section's lines after its count
    std::vector<std::string> args = {};  // the program's (list.txt holds the word BOOK)
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class SignScreenText : public testing::TestWithParam<Screen> {};

TEST_P(SignScreenText, ListsTheStringsThatStand) {
    const Screen& screen = GetParam();
    test_support::WorkingDirectory dir;
    headless_test::prepareProgramFiles(dir.path(), screen.graphDriver, screen.graphMode);
    for (const char* file : {"PAL1.DCT", "PALS.CHR"})
        std::filesystem::copy_file(std::filesystem::path(PALMORA_SHIPPED_DIR) / file, dir.path() / file,
                                   std::filesystem::copy_options::overwrite_existing);
    {
        std::ofstream list(dir.path() / "list.txt");
        list << "BOOK\n";
    }
    headless::Options options;
    options.keys = screen.keys;
    const headless::RunResult result =
        headless::runScripted(options, [&](platform::Host& host) { return shell::runProgram(host, screen.args); });
    ASSERT_EQ(result.status, 3);   // still on the screen when the keys ran out
    const auto shot = headless_test::parseSnapshot(result.snapshots.back().text);
    ASSERT_TRUE(shot.ok) << shot.problem;
    ASSERT_TRUE(shot.hasGraphicsText);
    EXPECT_EQ(shot.graphicsText, screen.expected) << result.snapshots.back().text;
}

// The prompt font is 7 units to the capitals' top and 2 below the origin line: 10 rows
// on CGA, 19 at twice its size on VGA. The dictionary page's 8 x 8 text is its cells.
INSTANTIATE_TEST_SUITE_P(
    Screens, SignScreenText,
    testing::Values(
        Screen{"LettersPromptAndEchoOnVga", 9, 2, "l g",
               {"239 170 165 121 SANS 3 3 G",
                "2 456 396 19 LITT 2 3 Type letter or digit,  ESC - main menu.",
                "575 456 12 19 LITT 2 3 G"}},
        // Each character typed draws the whole line again over the last: one string is
        // left, and the prompts drawn again after it follow it.
        Screen{"WordsLineBeingTypedOnCga", 1, 0, "w \"hel\"",
               {"80 173 16 10 LITT 1 3 hel",
                "2 5 204 10 LITT 1 3 ENTER to display        ESC - main menu.",
                "2 173 69 10 LITT 1 3 Type word(s):"}},
        Screen{"DictionaryPageOnCga", 1, 0, "d Enter",
               {"301 2 0 156 PALS 5x5/2 1 !",
                "10 162 40 8 BITMAP 1 1 Again",
                "175 162 48 8 BITMAP 1 1 Syns: ",
                "235 162 136 8 BITMAP 1 1 repeat, once more",
                "1 172 640 8 BITMAP 1 1 Left flat hand palm up; the right hand bent at the knuckles, palm up, beside it.",
                "1 182 600 8 BITMAP 1 1 Turn the right hand over in an arc so its fingertips land in the left palm."}},
        // The practice's question, after the word was spelled, with the answer typed so far.
        Screen{"PracticeAnswerBeingTypedOnVga", 9, 2, "b o",
               {"2 6 354 19 LITT 2 3 Words 0 of 0   Speed 1.0 letters/s",
                "2 432 516 19 LITT 2 3 ENTER answers, or repeats   + - speed   ESC ends",
                "2 456 230 19 LITT 2 3 What was spelled?  BO"},
               {"--practice=list.txt"}}),
    [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

TEST(SignScreenText, TheSectionIsThereOnlyWhileGraphicsIsOn) {
    test_support::WorkingDirectory dir;
    headless_test::prepareProgramFiles(dir.path());
    headless::Options options;
    options.keys = "l Esc";   // Letters, its empty screen, then back to the menu
    const headless::RunResult result =
        headless::runScripted(options, [](platform::Host& host) { return shell::runProgram(host, {}); });
    ASSERT_GE(result.snapshots.size(), 3u);
    const auto menu = headless_test::parseSnapshot(result.snapshots[0].text);
    const auto letters = headless_test::parseSnapshot(result.snapshots[1].text);
    const auto back = headless_test::parseSnapshot(result.snapshots[2].text);
    ASSERT_TRUE(menu.ok && letters.ok && back.ok);
    EXPECT_FALSE(menu.hasGraphicsText);
    EXPECT_TRUE(letters.hasGraphicsText);
    EXPECT_FALSE(back.hasGraphicsText);
}

}  // namespace
