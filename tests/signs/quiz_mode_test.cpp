// Quiz mode: the generator and the letter index as pure functions, and the questions,
// answers and confirmations through the whole program with the clock fixed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/text_drawing.h"
#include "signs/quiz_mode.h"
#include "signs/sign_drawing.h"
#include "signs/sign_screen.h"
#include "support/sign_mode_run.h"

namespace {

using signtest::picture;
using signtest::SignSettings;

TEST(QuizLetterIndex, RunsFrom0To25InEqualSteps) {
    struct Case {
        int r, index;
    };
    // 26 r first reaches 32768 at r = 1261; the last step begins at ceil(25 * 32768 / 26).
    const Case cases[] = {{0, 0}, {1260, 0}, {1261, 1}, {2520, 1}, {2521, 2},
                          {16383, 12}, {16384, 13}, {31507, 24}, {31508, 25}, {32767, 25}};
    for (const Case& c : cases) EXPECT_EQ(signs::quizLetterIndex(c.r), c.index) << "r " << c.r;
}

TEST(QuizRandom, IsTheCStandardsExampleGenerator) {
    signs::resetSigns();
    // What the example rand() gives without srand, that is from the seed 1.
    for (int expected : {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086})
        EXPECT_EQ(signs::nextRandom(), expected);
    signs::seedRandom(1);
    EXPECT_EQ(signs::nextRandom(), 16838);
    // Every value stays within 15 bits over a long run from the largest seed.
    signs::seedRandom(0xFFFF);
    for (int i = 0; i < 100000; ++i) {
        const int r = signs::nextRandom();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}

// The letters a quiz entered at clock seconds asks for, worked out here independently.
std::string quizLetters(std::int64_t clock, int count, int handSide) {
    std::uint32_t next = static_cast<std::uint16_t>(clock);
    std::string letters;
    for (int i = 0; i < count; ++i) {
        next = next * 1103515245u + 12345u;
        const int r = static_cast<int>((next >> 16) & 0x7FFF);
        letters += static_cast<char>((handSide == 0 ? 'A' : 'a') + 26 * r / 32768);
    }
    return letters;
}

signtest::Pixels quizScreen(const SignSettings& setup, char letter, const char* prompt, char confirmation = 0) {
    return picture(setup, [&] {
        const char sign[2] = {letter, 0};
        signs::drawSigns(sign);
        signs::drawPrompt(2, prompt);
        if (confirmation != 0) {
            const char echo[2] = {confirmation, 0};
            signs::drawPrompt(signs::signLayout().echoX - 40, echo);
        }
    });
}

constexpr char kQuestion[] = "What Letter? _           ESC - main menu.";
constexpr char kTryAgain[] = "What Letter? _     Try again.";
constexpr char kCorrect[] = "           **  That's Correct -";

std::string keyFor(char c) { return std::string(1, c); }
char otherCase(char c) { return c >= 'a' ? static_cast<char>(c - 32) : static_cast<char>(c + 32); }
char wrongFor(char c) { return static_cast<char>(c == 'A' || c == 'a' ? c + 1 : c - 1); }

class QuizMode : public signtest::SignModes {};

TEST_F(QuizMode, QuestionWrongAnswerAndConfirmationInBothCasesAndHands) {
    struct Case {
        int driver, handSide;
        std::int64_t clock;
        bool typeOtherCase;   // answer in the other case from the sign's
    };
    const Case cases[] = {
        {9, 0, 0, false}, {9, 0, 1700000000, true}, {9, 1, 12345, false},
        {3, 1, 424242, true}, {1, 0, 99, true}, {1, 1, 65535, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("driver " + std::to_string(c.driver) + " hand " + std::to_string(c.handSide) + " clock " +
                     std::to_string(c.clock));
        const SignSettings setup{.driver = c.driver, .handSide = c.handSide, .displayMs = 800};
        configure(setup);
        const std::string letters = quizLetters(c.clock, 2, c.handSide);
        const char wanted = letters[0];
        const char typed = c.typeOtherCase ? otherCase(wanted) : wanted;
        // A wrong letter in each case, keys that do nothing, then the right letter.
        const std::string keys = "q " + keyFor(wrongFor(wanted)) + " " + keyFor(otherCase(wrongFor(wanted))) +
                                 " 5 ? Enter Up Space " + keyFor(typed) + " Esc";
        const auto result = signtest::run({.keys = keys, .clock = c.clock}, true);
        const auto& s = result.snapshots;
        ASSERT_EQ(s.size(), 11u);
        EXPECT_EQ(s[1].model.graphics.pixels, quizScreen(setup, wanted, kQuestion));
        const auto tryAgain = quizScreen(setup, wanted, kTryAgain);
        for (int i = 2; i <= 8; ++i) EXPECT_EQ(s[i].model.graphics.pixels, tryAgain) << "snapshot " << i;
        EXPECT_EQ(signtest::count(result.trace, "bell"), 2) << "one bell per wrong letter";
        ASSERT_EQ(result.shown.size(), 1u);
        EXPECT_EQ(result.shown[0].ms, 800u);
        const char capital = wanted >= 'a' ? static_cast<char>(wanted - 32) : wanted;
        EXPECT_EQ(result.shown[0].pixels, quizScreen(setup, wanted, kCorrect, capital));
        EXPECT_EQ(s[9].model.graphics.pixels, quizScreen(setup, letters[1], kQuestion)) << "the next letter";
        EXPECT_TRUE(signtest::isMainMenu(s[10]));
        EXPECT_TRUE(shelltest::spanHasAttr(s[10], 31, 2, 4, shelltest::kBarAttr));
    }
}

TEST_F(QuizMode, KeysTypedDuringTheConfirmationAnswerTheNextQuestion) {
    const std::int64_t clock = 777;
    const std::string letters = quizLetters(clock, 4, 0);
    // The second answer and an Esc arrive while the first answer is confirmed.
    const std::string keys = "q " + keyFor(letters[0]) + " at:300 " + keyFor(letters[1]) + " Esc";
    const auto result = signtest::run({.keys = keys, .clock = clock}, true);
    EXPECT_EQ(signtest::delays(result.trace), (std::vector<unsigned>{1000, 1000}));
    ASSERT_EQ(result.shown.size(), 2u);
    const SignSettings setup;
    EXPECT_EQ(result.shown[1].pixels, quizScreen(setup, letters[1], kCorrect, letters[1]));
    // Esc ends the mode right after the third question is drawn.
    const auto& s = result.snapshots;
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[s.size() - 2].model.graphics.pixels, quizScreen(setup, letters[2], kQuestion));
    EXPECT_TRUE(signtest::isMainMenu(s.back()));
}

TEST_F(QuizMode, SameClockGivesTheSameQuizAndEveryEntrySeedsAgain) {
    const std::int64_t clock = 5000;
    const std::string letters = quizLetters(clock, 1, 0);
    // Two entries at the same second (no pause between them) ask the same first letter.
    const auto twice = signtest::run({.keys = "q Esc q Esc", .clock = clock});
    ASSERT_EQ(twice.snapshots.size(), 5u);
    EXPECT_EQ(twice.snapshots[1].model.graphics.pixels, twice.snapshots[3].model.graphics.pixels);
    EXPECT_EQ(twice.snapshots[1].model.graphics.pixels, quizScreen(SignSettings{}, letters[0], kQuestion));
    // Only the low 16 bits of the time count.
    const auto wrapped = signtest::run({.keys = "q Esc", .clock = clock + 65536});
    EXPECT_EQ(wrapped.snapshots[1].model.graphics.pixels, twice.snapshots[1].model.graphics.pixels);
}

}  // namespace
