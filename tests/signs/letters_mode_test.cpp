// Letters mode through the whole program: the prompt line chosen by the command-line
// number, the keys taken, the fold by hand and the echo. Every screen is compared with
// the one drawn here through the fonts at the layout's points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/text_drawing.h"
#include "platform/graphics.h"
#include "signs/letters_mode.h"
#include "signs/sign_drawing.h"
#include "signs/sign_screen.h"
#include "support/sign_mode_run.h"

namespace {

using signtest::picture;
using signtest::SignSettings;

constexpr char kPrompt[] = "Type letter or digit,  ESC - main menu.";

// The screen Letters mode should show: sign (may be empty), prompt line by option.
signtest::Pixels lettersScreen(const SignSettings& setup, const char* sign, int option, const char* echo) {
    return picture(setup, [&] {
        const auto& l = signs::signLayout();
        if (sign[0] != 0) {
            signs::useSignStyle();
            fonts::outtextxy(l.handX, l.handY, sign);
        }
        if (option == 0 || option == 1) {
            signs::usePromptStyle();
            fonts::outtextxy(2, l.promptY, kPrompt);
            if (option == 0) fonts::outtextxy(l.echoX, l.promptY, echo);
        }
    });
}

class LettersMode : public signtest::SignModes {};

TEST_F(LettersMode, CommandLineNumberChoosesThePromptLine) {
    struct Case {
        std::vector<std::string> args;
        int option;   // what the number comes to
    };
    const Case cases[] = {
        {{}, 0}, {{"0"}, 0}, {{"1"}, 1}, {{"2"}, 2}, {{"-3"}, -3}, {{"abc"}, 0},
        {{"65537"}, 1},           // only the low 16 bits count
        {{"99999999999999999999"}, 2},
        {{"1", "2"}, 0},          // two arguments: no number
    };
    const SignSettings vga;
    const auto blank = picture(vga);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "no argument" : c.args.front() + (c.args.size() > 1 ? " ..." : ""));
        const auto result = signtest::run({.keys = "l g Esc", .args = c.args});
        ASSERT_EQ(result.status, 3);
        ASSERT_EQ(result.snapshots.size(), 4u);
        const auto& first = result.snapshots[1].model.graphics;
        const auto& afterG = result.snapshots[2].model.graphics;
        ASSERT_TRUE(first.active);
        EXPECT_EQ(first.pixels, lettersScreen(vga, "", c.option, ""));
        EXPECT_EQ(afterG.pixels, lettersScreen(vga, "G", c.option, "G"));
        if (c.option != 0 && c.option != 1) {
            EXPECT_EQ(first.pixels, blank) << "no prompt at all";
        }
        EXPECT_TRUE(signtest::isMainMenu(result.snapshots[3]));
    }
}

TEST_F(LettersMode, FoldsByHandAndEchoesInCapitals) {
    struct Case {
        int driver, handSide;
        const char* key;     // as the key script types it
        const char* sign;    // the character whose sign is drawn
        const char* echo;
    };
    const Case cases[] = {
        {9, 0, "g", "G", "G"}, {9, 0, "G", "G", "G"}, {9, 1, "G", "g", "G"}, {9, 1, "g", "g", "G"},
        {3, 1, "z", "z", "Z"}, {1, 0, "z", "Z", "Z"}, {1, 1, "A", "a", "A"},
        {9, 0, "1", "1", "1"}, {9, 1, "1", "1", "1"}, {3, 0, "!", "!", "!"}, {1, 1, "?", "?", "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("driver ") + std::to_string(c.driver) + " hand " + std::to_string(c.handSide) +
                     " key " + c.key);
        const SignSettings setup{.driver = c.driver, .handSide = c.handSide};
        configure(setup);
        const auto result = signtest::run({.keys = std::string("l ") + c.key + " Esc"});
        ASSERT_EQ(result.snapshots.size(), 4u);
        EXPECT_EQ(result.snapshots[2].model.graphics.pixels, lettersScreen(setup, c.sign, 0, c.echo));
    }
}

TEST_F(LettersMode, SignIsCentredOnTheLayoutPoint) {
    // The same glyph one pixel off the centre would be another picture: the comparison
    // pins where it lies, not only which glyph it is.
    const SignSettings setup{.driver = 3, .handSize = 2};
    configure(setup);
    const auto result = signtest::run({.keys = "l a Esc", .args = {"2"}});
    ASSERT_EQ(result.snapshots.size(), 4u);
    const auto& shown = result.snapshots[2].model.graphics.pixels;
    const auto at = [&](int dx, int dy) {
        return picture(setup, [&] {
            signs::useSignStyle();
            fonts::outtextxy(320 + dx, 165 + dy, "A");
        });
    };
    EXPECT_EQ(shown, at(0, 0));
    EXPECT_NE(shown, at(1, 0));
    EXPECT_NE(shown, at(0, -1));
    EXPECT_NE(shown, picture(setup, [] { signs::drawSigns("S"); }));
}

TEST_F(LettersMode, OtherKeysAreIgnoredWithoutAReaction) {
    const auto result = signtest::run({.keys = "l g Space { ~ Enter Backspace Tab Up F1 Del Alt+X Ctrl+A Esc"});
    const auto expected = lettersScreen(SignSettings{}, "G", 0, "G");
    // From the sign of g until Esc every snapshot is the same screen.
    ASSERT_EQ(result.snapshots.size(), 15u);
    for (std::size_t i = 2; i < 14; ++i) EXPECT_EQ(result.snapshots[i].model.graphics.pixels, expected) << i;
    EXPECT_TRUE(signtest::isMainMenu(result.snapshots[14]));
}

TEST_F(LettersMode, EscLeavesAClearedScreenAndTheMenuComesBackOnLetters) {
    for (const char* keys : {"Esc", "x Esc"}) {
        SCOPED_TRACE(keys);
        signtest::Pixels left;
        configtest::runBody({.keys = keys}, [&] {
            signs::openSignScreen();
            signs::runLetters(0);
            left = platform::pc().graphics.pixels;
        });
        EXPECT_EQ(left, picture(SignSettings{.driver = 1}));
    }
    const auto result = signtest::run({.keys = "l Esc"});
    EXPECT_EQ(signtest::count(result.trace, "graph off"), 1);
    ASSERT_TRUE(signtest::isMainMenu(result.snapshots.back()));
    EXPECT_TRUE(shelltest::spanHasAttr(result.snapshots.back(), 2, 2, 7, shelltest::kBarAttr));
}

}  // namespace
