// Words mode through the whole program: the line editor, the pauses and pictures of
// one sign at a time and of the whole line, and keys typed while a line is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/text_drawing.h"
#include "signs/sign_drawing.h"
#include "signs/sign_screen.h"
#include "signs/words_mode.h"
#include "support/sign_mode_run.h"

namespace {

using signtest::picture;
using signtest::SignSettings;

constexpr char kEnterPrompt[] = "ENTER to display        ESC - main menu.";

// The editor's screen over whatever draw left, with line drawn at the editor's place.
signtest::Pixels editorScreen(const SignSettings& setup, const std::string& line,
                              const std::function<void()>& under = {}) {
    return picture(setup, [&] {
        if (under) under();
        const auto& l = signs::signLayout();
        signs::usePromptStyle();
        fonts::outtextxy(2, 12, kEnterPrompt);
        fonts::outtextxy(2, l.promptY, "Type word(s):");
        fonts::outtextxy(setup.driver == 1 ? 80 : 155, l.promptY, line.c_str());
    });
}

signtest::Pixels signScreen(const SignSettings& setup, const std::string& signs) {
    return picture(setup, [&] { signs::drawSigns(signs.c_str()); });
}

class WordsMode : public signtest::SignModes {};

TEST_F(WordsMode, SpellsOneSignAtATimeWithALongerSpace) {
    struct Case {
        int driver, handSide;
        unsigned displayMs;
        std::vector<unsigned> pauses;
        std::string signs;   // the character shown during each pause
    };
    const Case cases[] = {
        {9, 0, 1000, {1000, 1000, 1500, 1000, 1000, 1000}, "HI YOU"},
        {9, 0, 101, {101, 101, 151, 101, 101, 101}, "HI YOU"},
        {1, 1, 1000, {1000, 1000, 1500, 1000, 1000, 1000}, "hi you"},
        {3, 1, 15000, {15000, 15000, 22500, 15000, 15000, 15000}, "hi you"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("driver " + std::to_string(c.driver) + " hand " + std::to_string(c.handSide) + " " +
                     std::to_string(c.displayMs) + " ms");
        const SignSettings setup{.driver = c.driver, .handSide = c.handSide, .displayMs = c.displayMs};
        configure(setup);
        const auto result = signtest::run({.keys = "w h i Space y o u Enter Esc"}, true);
        EXPECT_EQ(signtest::delays(result.trace), c.pauses);
        ASSERT_EQ(result.shown.size(), c.signs.size());
        for (std::size_t i = 0; i < c.signs.size(); ++i)
            EXPECT_EQ(result.shown[i].pixels, signScreen(setup, std::string(1, c.signs[i]))) << "sign " << i;
        // the editor comes back on a cleared screen, then Esc leaves for the menu
        EXPECT_EQ(result.snapshots[result.snapshots.size() - 2].model.graphics.pixels, editorScreen(setup, ""));
        EXPECT_TRUE(signtest::isMainMenu(result.snapshots.back()));
    }
}

TEST_F(WordsMode, ShowsTheWholeLineAsOneRowThatStaysUnderTheEditor) {
    for (int handSide : {0, 1}) {
        SCOPED_TRACE("hand " + std::to_string(handSide));
        const SignSettings setup{.handSide = handSide, .displayMs = 700, .wordsMode = 2};
        configure(setup);
        const std::string row = handSide == 0 ? "HI U" : "hi u";   // fits the screen at handSize 3
        const auto result = signtest::run({.keys = "w 'Hi U' Enter Backspace x Esc"}, true);
        EXPECT_EQ(signtest::delays(result.trace), std::vector<unsigned>{700});
        ASSERT_EQ(result.shown.size(), 1u);
        EXPECT_EQ(result.shown[0].pixels, signScreen(setup, row));
        // Back in the editor the row is still there; Backspace on the empty line keeps it.
        const auto underRow = [&] { signs::drawSigns(row.c_str()); };
        const auto& s = result.snapshots;
        ASSERT_EQ(s.size(), 10u);
        EXPECT_EQ(s[6].model.graphics.pixels, editorScreen(setup, "", underRow));
        EXPECT_EQ(s[7].model.graphics.pixels, s[6].model.graphics.pixels);
        EXPECT_EQ(s[8].model.graphics.pixels, editorScreen(setup, "x", underRow));
    }
}

TEST_F(WordsMode, ARowTooWideForTheScreenIsDrawnSmallerOrInRows) {
    // Each row drawn as the sign style draws it, at the magnification and the centres
    // the fitting rule gives (see sign_rows_test.cpp).
    struct Row {
        int y;
        const char* signs;
    };
    struct Case {
        int driver, handSize;
        const char* keys;
        int magnification;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {9, 3, "'hi you'", 2, {{230, "HI YOU"}}},
        {1, 1, "'hello world'", 1, {{66, "HELLO"}, {114, "WORLD"}}},
        {9, 2, "'the quick brown fox jumps over the lazy'", 1,
         {{182, "THE QUICK BROWN"}, {230, "FOX JUMPS OVER"}, {278, "THE LAZY"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const SignSettings setup{.driver = c.driver, .displayMs = 500, .handSize = c.handSize, .wordsMode = 2};
        configure(setup);
        const auto result = signtest::run({.keys = std::string("w ") + c.keys + " Enter Esc"}, true);
        ASSERT_EQ(result.shown.size(), 1u);
        EXPECT_EQ(result.shown[0].ms, 500u);
        EXPECT_EQ(result.shown[0].pixels, picture(setup, [&] {
            signs::useSignStyle();
            fonts::setusercharsize(c.magnification, 1, c.magnification, 1);
            for (const Row& r : c.rows) fonts::outtextxy(signs::signLayout().handX, r.y, r.signs);
        }));
    }
}

TEST_F(WordsMode, EnterOnAnEmptyLineShowsABlankScreenForDisplayMs) {
    for (int wordsMode : {1, 2}) {   // a palmo.cfg with any other value is damaged
        SCOPED_TRACE("wordsMode " + std::to_string(wordsMode));
        const SignSettings setup{.displayMs = 250, .wordsMode = wordsMode};
        configure(setup);
        const auto result = signtest::run({.keys = "w Enter Esc"}, true);
        ASSERT_EQ(result.shown.size(), 1u);
        EXPECT_EQ(result.shown[0].ms, 250u);
        EXPECT_EQ(result.shown[0].pixels, picture(setup));
    }
}

TEST_F(WordsMode, LineStopsAtItsLengthUntilBackspaceMakesRoom) {
    struct Case {
        int driver;
        std::size_t max;
    };
    for (const Case& c : {Case{1, 35}, Case{3, 40}, Case{9, 40}}) {
        SCOPED_TRACE("driver " + std::to_string(c.driver));
        const SignSettings setup{.driver = c.driver, .displayMs = 100};
        configure(setup);
        const std::string full(c.max, 'a');
        // One key too many is ignored; after Backspace there is room for one again.
        const std::string keys = "w '" + full + "b' Backspace c Enter Esc";
        const auto result = signtest::run({.keys = keys}, true);
        ASSERT_EQ(result.shown.size(), c.max);
        EXPECT_EQ(result.shown.back().pixels, signScreen(setup, "C"));
        EXPECT_EQ(result.shown[c.max - 2].pixels, signScreen(setup, "A"));
        // The editor's screen with the full line, before the ignored b and after it.
        const auto& s = result.snapshots;
        const std::size_t full_at = 1 + c.max;
        EXPECT_EQ(s[full_at].model.graphics.pixels, editorScreen(setup, full));
        EXPECT_EQ(s[full_at + 1].model.graphics.pixels, s[full_at].model.graphics.pixels);
        // Backspace clears the screen and redraws the shorter line and the prompts.
        EXPECT_EQ(s[full_at + 2].model.graphics.pixels, editorScreen(setup, full.substr(1)));
    }
}

TEST_F(WordsMode, EditorTakesKeys30To122Only) {
    // Tab, Del, "{" and "~", F1 and Up add nothing; Ctrl+^ and Ctrl+_ would be 30 and
    // 31, which the key script cannot type, so the space and "!" stand for the low end.
    const SignSettings setup{.displayMs = 100};
    configure(setup);
    const auto result = signtest::run({.keys = "w Tab Del { ~ F1 Up Space ! z Enter Esc"}, true);
    EXPECT_EQ(signtest::delays(result.trace), (std::vector<unsigned>{150, 100, 100}));
    ASSERT_EQ(result.shown.size(), 3u);
    EXPECT_EQ(result.shown[1].pixels, signScreen(setup, "!"));
    EXPECT_EQ(result.shown[2].pixels, signScreen(setup, "Z"));
}

TEST_F(WordsMode, BackspaceOnAnEmptyLineChangesNothing) {
    const auto result = signtest::run({.keys = "w Backspace Backspace Esc"});
    ASSERT_EQ(result.snapshots.size(), 5u);
    EXPECT_EQ(result.snapshots[2].model.graphics.pixels, result.snapshots[1].model.graphics.pixels);
    EXPECT_EQ(result.snapshots[3].model.graphics.pixels, editorScreen(SignSettings{}, ""));
}

TEST_F(WordsMode, EscLeavesWithoutShowingWhatWasTyped) {
    for (int wordsMode : {1, 2}) {
        configure({.wordsMode = wordsMode});
        const auto result = signtest::run({.keys = "w a b c Esc"});
        EXPECT_TRUE(signtest::delays(result.trace).empty());
        EXPECT_EQ(signtest::count(result.trace, "graph off"), 1);
        ASSERT_TRUE(signtest::isMainMenu(result.snapshots.back()));
        EXPECT_TRUE(shelltest::spanHasAttr(result.snapshots.back(), 12, 2, 5, shelltest::kBarAttr));
    }
}

TEST_F(WordsMode, KeysTypedWhileALineIsShownWaitForTheEditor) {
    // x, y, Enter and Esc arrive during the second sign of "hi"; the showing goes on to
    // its end, then the editor takes them: x and y are spelled, Esc ends the mode.
    const auto result = signtest::run({.keys = "w h i Enter at:1500 x y Enter Esc"}, true);
    EXPECT_EQ(signtest::delays(result.trace), (std::vector<unsigned>{1000, 1000, 1000, 1000}));
    const auto after = signtest::traceFrom(result.trace, "delay");
    ASSERT_GE(after.size(), 3u);
    EXPECT_EQ(after[1], "delay 1000") << "no key is read between the signs of one line";
    ASSERT_EQ(result.shown.size(), 4u);
    const SignSettings setup;
    EXPECT_EQ(result.shown[2].pixels, signScreen(setup, "X"));
    EXPECT_EQ(result.shown[3].pixels, signScreen(setup, "Y"));
    EXPECT_TRUE(signtest::isMainMenu(result.snapshots.back()));
}

TEST(EditSignLine, KeepsWithinTheRoomItIsGiven) {
    // A line longer than maxLength is cut; a maxLength beyond the buffer is held to it.
    char line[8] = "abcdefg";
    configtest::runBody({.keys = "x y Enter"}, [&] {
        signs::openSignScreen();
        EXPECT_EQ(signs::editSignLine(155, 470, line, 3), ui::kKeyEnter);
    });
    EXPECT_STREQ(line, "abc");
    char small[4] = "";
    configtest::runBody({.keys = "'abcdef' Esc"}, [&] {
        signs::openSignScreen();
        EXPECT_EQ(signs::editSignLine(155, 470, small, 1000), ui::kKeyEsc);
    });
    EXPECT_STREQ(small, "abc");
}

}  // namespace
