// The practice through the whole program: started by --practice, a word spelled sign by
// sign at the speed, the answers and their log lines, the speed's changes, the summary,
// and the word lists it refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/dictionary_table.h"
#include "fonts/text_drawing.h"
#include "settings/settings.h"
#include "signs/sign_drawing.h"
#include "signs/sign_screen.h"
#include "support/sign_mode_run.h"

namespace {

using signtest::Pixels;
using signtest::SignSettings;

// Points the practice at list.txt, which SetUp fills with the single word "cab".
const std::vector<std::string> kOwnList = {"--practice=list.txt"};

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string readText(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A practice screen: the top line, then what more draws.
Pixels screen(const SignSettings& setup, const std::string& top, const std::function<void()>& more = {}) {
    // The top line goes at y 10 when driver is 1 and at 20 otherwise, in the prompt style, before
    // anything more is drawn.
    return signtest::picture(setup, [&] {
        signs::usePromptStyle();
        fonts::outtextxy(2, setup.driver == 1 ? 10 : 20, top.c_str());
        if (more) more();
    });
}

// The practice screen with one sign drawn under the top line.
Pixels signOn(const SignSettings& setup, const std::string& top, const char* sign) {
    return screen(setup, top, [&] { signs::drawSigns(sign); });
}

Pixels verdict(const SignSettings& setup, const std::string& top, const char* text) {
    return screen(setup, top, [&] { signs::drawPrompt(2, text); });
}

// Summary lines are centred on the hand position, starting one step above it and 18 or 36 pixels
// apart depending on the driver, with the closing prompt below them.
Pixels summary(const SignSettings& setup, const std::vector<std::string>& lines) {
    return signtest::picture(setup, [&] {
        const auto& layout = signs::signLayout();
        const int step = setup.driver == 1 ? 18 : 36;
        signs::usePromptStyle();
        fonts::settextjustify(1, 0);
        for (std::size_t i = 0; i < lines.size(); ++i)
            fonts::outtextxy(layout.handX, layout.handY - step + static_cast<int>(i) * step, lines[i].c_str());
        signs::drawPrompt(2, "Any key ends the practice.");
    });
}

class Practice : public signtest::SignModes {
protected:
    void SetUp() override {
        SignModes::SetUp();
        // Every test starts with a one-word list, so "CAB" is the word asked each time.
        writeFile("list.txt", "cab\n");
    }
};

TEST_F(Practice, SpellsEachSignInOrderForTheTimeTheSpeedGives) {
    struct Case {
        SignSettings setup;
        unsigned ms;
        const char* speed;
        std::string signs;
    };
    // The speed shown is 1000 divided by displayMs, to one decimal: 1000 ms gives 1.0, 400 gives
    // 2.5 and 300 gives 3.3 letters/s. The second case expects the signs drawn from lowercase
    // letters.
    const Case cases[] = {
        {{.driver = 9, .displayMs = 1000}, 1000, "1.0", "CAB"},
        {{.driver = 1, .handSide = 1, .displayMs = 400}, 400, "2.5", "cab"},
        {{.driver = 3, .displayMs = 300, .handSize = 6}, 300, "3.3", "CAB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("driver " + std::to_string(c.setup.driver));
        configure(c.setup);
        // Esc at the first question ends the practice, and x dismisses the summary.
        const auto result = signtest::run({.keys = "Esc x", .args = kOwnList}, true);
        EXPECT_EQ(result.status, 0);
        // A blank of one sign's time, then the three signs.
        EXPECT_EQ(signtest::delays(result.trace), std::vector<unsigned>(4, c.ms));
        // "Words 0 of 0" because nothing has been answered yet.
        const std::string top = std::string("Words 0 of 0   Speed ") + c.speed + " letters/s";
        ASSERT_EQ(result.shown.size(), 4u);
        EXPECT_EQ(result.shown[0].pixels, screen(c.setup, top));
        for (int i = 0; i < 3; ++i) {
            // Each sign is drawn from a one-character, NUL-terminated string.
            const char sign[2] = {c.signs[static_cast<std::size_t>(i)], 0};
            EXPECT_EQ(result.shown[static_cast<std::size_t>(i) + 1].pixels, signOn(c.setup, top, sign)) << "sign " << i;
        }
    }
}

TEST_F(Practice, ADoubleLetterHasABlankOfAFifthOfASignBetweenItsSigns) {
    writeFile("list.txt", "book\n");
    for (unsigned displayMs : {1000u, 400u}) {
        const SignSettings setup{.displayMs = displayMs};
        configure(setup);
        const auto result = signtest::run({.keys = "Esc x", .args = kOwnList}, true);
        const unsigned ms = displayMs;
        // For "book": a blank, B, O, the short blank, O, K. With 1000 ms the short blank lasts 200
        // ms; with 400 it lasts 80.
        EXPECT_EQ(signtest::delays(result.trace), (std::vector<unsigned>{ms, ms, ms, ms / 5, ms, ms}));
        ASSERT_EQ(result.shown.size(), 6u);
        const std::string top = displayMs == 1000 ? "Words 0 of 0   Speed 1.0 letters/s" : "Words 0 of 0   Speed 2.5 letters/s";
        EXPECT_EQ(result.shown[2].pixels, signOn(setup, top, "O"));
        EXPECT_EQ(result.shown[3].pixels, screen(setup, top));
        EXPECT_EQ(result.shown[4].pixels, signOn(setup, top, "O"));
    }
}

TEST_F(Practice, EachAnswerIsShownAndLoggedAndPalmoCfgIsLeftAlone) {
    // The earlier line must survive, so the log is appended to and never rewritten.
    writeFile("practice.log", "a line of another program's\n");
    const std::string settingsBefore = readText("palmo.cfg");
    const SignSettings setup{};
    // Right; wrong then right; wrong twice, then a key after "It was: CAB"; Esc, a key.
    const auto result = signtest::run(
        {.keys = "c a b Enter   x Enter c A b Enter   x Enter y Enter z   Esc x", .args = kOwnList, .clock = 1700000000},
        true);
    EXPECT_EQ(result.status, 0);
    // Each line holds the time, the word, the speed and the outcome, separated by tabs. The
    // outcome is "right" at the first answer, "second" when right after one miss, and "missed"
    // after two.
    EXPECT_EQ(readText("practice.log"),
              "a line of another program's\n"
              "2023-11-14T22:13:24Z\tCAB\t1.0\tright\n"
              "2023-11-14T22:13:34Z\tCAB\t1.0\tsecond\n"
              "2023-11-14T22:13:44Z\tCAB\t1.0\tmissed\n");
    // Practice must not rewrite the settings file, even though the speed changed during the run.
    EXPECT_EQ(readText("palmo.cfg"), settingsBefore);

    // Every pause: four for each spelling, one for each "Right!" or "Look again.", and
    // the next word spelled before the question that Esc answers.
    const std::vector<unsigned> delays = signtest::delays(result.trace);
    // That is 28 pauses in all.
    ASSERT_EQ(delays.size(), 4u + 1 + 4 + 1 + 4 + 1 + 4 + 1 + 4 + 4);
    const auto& shown = result.shown;
    // shown[0] to shown[3] are the first spelling, so the first verdict is shown[4].
    EXPECT_EQ(shown[4].pixels, verdict(setup, "Words 1 of 1   Speed 1.0 letters/s", "Right!"));
    EXPECT_EQ(shown[9].pixels, verdict(setup, "Words 1 of 1   Speed 1.0 letters/s", "Look again."));
    EXPECT_EQ(shown[10].pixels, screen(setup, "Words 1 of 1   Speed 1.0 letters/s")) << "the same word again";
    EXPECT_EQ(shown[14].pixels, verdict(setup, "Words 2 of 2   Speed 1.0 letters/s", "Right!"));
    EXPECT_EQ(shown[19].pixels, verdict(setup, "Words 2 of 2   Speed 1.0 letters/s", "Look again."));
    // "It was: CAB" waits for a key, the speed 10 % lower.
    const auto waitingAt = [&](std::size_t keysTaken) {
        return result.snapshots.at(keysTaken).model.graphics.pixels;
    };
    // After the second miss the counter reads 2 of 3, since a missed word still counts as asked.
    EXPECT_EQ(waitingAt(14), verdict(setup, "Words 2 of 3   Speed 0.9 letters/s", "It was: CAB"));
}

TEST_F(Practice, TheQuestionShowsTheAnswerInCapitalsUpToTwentyLetters) {
    const SignSettings setup{};
    // The keys are a, the digit 1, B, Space, c, Backspace, + and then 25 x's. The digit and the
    // space are ignored, and Backspace removes the C.
    const auto result = signtest::run({.keys = "a 1 B Space c Backspace '+' '" + std::string(25, 'x') + "' Esc x",
                                       .args = kOwnList});
    const auto question = [&](const std::string& answer, const char* speed) {
        return screen(setup, std::string("Words 0 of 0   Speed ") + speed + " letters/s", [&] {
            const int y = signs::signLayout().promptY;
            fonts::outtextxy(2, y - 24, "ENTER answers, or repeats   + - speed   ESC ends");
            fonts::outtextxy(2, y, ("What was spelled?  " + answer).c_str());
        });
    };
    const auto& s = result.snapshots;
    // One snapshot before the first key and one after each: 7 keys, 25 x's and Esc x make 34 keys,
    // so 35 snapshots.
    ASSERT_EQ(s.size(), 35u);
    EXPECT_EQ(s[0].model.graphics.pixels, question("", "1.0"));
    EXPECT_EQ(s[3].model.graphics.pixels, question("AB", "1.0")) << "the digit and the space add nothing";
    EXPECT_EQ(s[6].model.graphics.pixels, question("AB", "1.0"));
    // s[7] follows '+', which raises the speed from 1.0 to 1.1 without touching the answer.
    EXPECT_EQ(s[7].model.graphics.pixels, question("AB", "1.1"));
    // s[25] follows 18 x's, which bring the answer to twenty letters.
    EXPECT_EQ(s[25].model.graphics.pixels, question("AB" + std::string(18, 'X'), "1.1"));
    EXPECT_EQ(s[32].model.graphics.pixels, s[25].model.graphics.pixels) << "no more than twenty letters";
}

// Enter with nothing typed spells the word again and counts as no miss, so the later correct
// answer still logs "right".
TEST_F(Practice, EnterOnAnEmptyAnswerSpellsTheWordAgainWithoutAMiss) {
    const auto result = signtest::run({.keys = "Enter Enter c a b Enter Esc x", .args = kOwnList}, true);
    // Three spellings, "Right!", and the next word before Esc.
    EXPECT_EQ(signtest::delays(result.trace), std::vector<unsigned>(4 * 3 + 1 + 4, 1000));
    EXPECT_EQ(result.shown[4].pixels, result.shown[0].pixels) << "no \"Look again.\" between the spellings";
    // The log time advances with the pauses: three spellings of four 1000 ms pauses put the answer
    // 12 s after clock 0.
    EXPECT_EQ(readText("practice.log"), "1970-01-01T00:00:12Z\tCAB\t1.0\tright\n");
}

TEST_F(Practice, PlusAndMinusChangeTheSpeedByATenthWithinItsBounds) {
    struct Case {
        unsigned displayMs;
        std::string keys;   // typed at the question, before Enter spells the word again
        unsigned ms;        // each sign's time then
    };
    // Each + multiplies the speed by 1.1 and each - by 0.9, and the speed is kept between 0.5 and
    // 8 letters/s, that is 2000 to 125 ms. For example, 1000 ms with + gives 1.1 letters/s and 909
    // ms. + then - gives 0.99 letters/s and 1010 ms. A start at 15000 ms is first held to 2000 ms,
    // so + gives 0.55 letters/s and 1818 ms.
    const Case cases[] = {
        {1000, "'+'", 909},
        {1000, "'-'", 1111},
        {1000, "'+' '-'", 1010},
        {1000, "'" + std::string(30, '+') + "'", 125},
        {1000, "'" + std::string(10, '-') + "'", 2000},
        {100, "'+'", 125},
        {15000, "'-'", 2000},
        {15000, "'+'", 1818},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.displayMs) + ": " + c.keys);
        configure({.displayMs = c.displayMs});
        const auto result = signtest::run({.keys = c.keys + " Enter Esc x", .args = kOwnList});
        const auto delays = signtest::delays(result.trace);
        // Four pauses for the first spelling and four for the spelling after Enter.
        ASSERT_EQ(delays.size(), 8u);
        EXPECT_EQ(std::vector<unsigned>(delays.begin() + 4, delays.end()), std::vector<unsigned>(4, c.ms));
    }
}

TEST_F(Practice, ThreeWordsRightInARowSpeedUpAndAWordMissedTwiceSlowsDown) {
    struct Case {
        const char* name;
        std::string keys;
        unsigned ms;   // the signs of the last word
    };
    // A missed word needs a key after "It was:", hence the trailing Space.
    const std::string right = "c a b Enter ", second = "x Enter c a b Enter ", missed = "x Enter x Enter Space ";
    // Three rights in a row raise the speed by a tenth (909 ms), and a word missed twice lowers it
    // by a tenth (1111 ms). Three rights followed by a miss land on 1.1 x 0.9 = 0.99 letters/s, or
    // 1010 ms. A word right at the second look resets the run of rights.
    const Case cases[] = {
        {"three right", right + right + right, 909},
        {"two right", right + right, 1000},
        {"right at the second look breaks the run", right + right + second + right, 1000},
        {"three right, then missed", right + right + right + missed, 1010},
        {"missed", missed, 1111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = signtest::run({.keys = c.keys + "Esc x", .args = kOwnList});
        const auto delays = signtest::delays(result.trace);
        EXPECT_EQ(std::vector<unsigned>(delays.end() - 4, delays.end()), std::vector<unsigned>(4, c.ms));
    }
}

TEST_F(Practice, EscEndsWithASummaryUntilAKeyAndStatusZero) {
    const SignSettings setup{};
    // CAB right at 1.0, then CAB misread as XY and as Q: C, A and B missed twice each.
    const auto result = signtest::run({.keys = "c a b Enter x y Enter q Enter '+' Esc k", .args = kOwnList});
    EXPECT_EQ(result.status, 0);
    const auto& s = result.snapshots;
    // The snapshot before the last key holds the summary. Each of A, B and C was missed twice, so
    // all three are listed.
    EXPECT_EQ(s[s.size() - 2].model.graphics.pixels,
              summary(setup, {"Words right: 1 of 2", "Best speed: 1.0 letters/s", "Letters missed most: A, B, C"}));
    EXPECT_EQ(result.trace.back(), "exit 0");
    // From the key that leaves the summary on, graphics is switched off exactly once.
    EXPECT_EQ(signtest::count(signtest::traceFrom(result.trace, "key 256B"), "graph off"), 1);
    // The program has ended as Exit ends it: a cleared grey screen.
    EXPECT_FALSE(s.back().model.graphics.active);
    EXPECT_EQ(shelltest::rowText(s.back(), 1), std::string(80, ' '));

    // With nothing answered, the summary says so instead of giving a speed or letters.
    const auto first = signtest::run({.keys = "Esc x", .args = kOwnList});
    EXPECT_EQ(first.snapshots[first.snapshots.size() - 2].model.graphics.pixels,
              summary(setup, {"Words right: 0 of 0", "Best speed: no word right yet", "Letters missed most: none"}));
}

// A directory named practice.log cannot be opened as the log, yet the practice still ends with
// status 0 and says so in the summary.
TEST_F(Practice, ALogThatCannotBeWrittenIsNotedInTheSummary) {
    std::filesystem::create_directory("practice.log");
    const auto result = signtest::run({.keys = "c a b Enter Esc x", .args = kOwnList});
    EXPECT_EQ(result.status, 0);
    const auto& s = result.snapshots;
    EXPECT_EQ(s[s.size() - 2].model.graphics.pixels,
              summary({}, {"Words right: 1 of 1", "Best speed: 1.0 letters/s", "Letters missed most: none",
                           "Progress was not kept: practice.log cannot be written."}));
}

TEST_F(Practice, AWordListThatCannotBeUsedEndsWithAMessageAndStatusOne) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    // Rejected lists include a line with a blank, digits, blank lines, a 300000-letter line and a
    // 21-letter line. Each of these cases gives the same "no usable words" reason.
    const Case cases[] = {
        {"missing", [] {}, "No such file."},
        {"empty", [] { writeFile("words.txt", ""); }, "It is empty."},
        {"binary", [] { writeFile("words.txt", "cab\n\x7f" "ELF\x02\x01\x01\0\0\0"s); }, "It holds binary data, not text."},
        {"a directory", [] { std::filesystem::create_directory("words.txt"); }, "It is a directory, not a file."},
        {"a FIFO, which must not block", [] { ASSERT_EQ(mkfifo("words.txt", 0600), 0); }, "It is not a regular file."},
        {"no usable words", [] { writeFile("words.txt", "ice cream\n42\n\n  \n"); },
         "It has no usable words: one word a line, letters only."},
        {"lines too long to be words", [] { writeFile("words.txt", std::string(300000, 'a') + "\n" + std::string(21, 'b')); },
         "It has no usable words: one word a line, letters only."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all("words.txt");
        c.make();
        // No keys are supplied, so the run has to end without waiting for one.
        const auto result = signtest::run({.keys = "", .args = {"--practice=words.txt"}});
        EXPECT_EQ(result.status, 1);
        ASSERT_EQ(result.snapshots.size(), 1u) << "nothing waits for a key";
        EXPECT_EQ(shelltest::rowText(result.snapshots[0], 3), shelltest::paddedRow(1, "The word list \"words.txt\" cannot be used."));
        EXPECT_EQ(shelltest::rowText(result.snapshots[0], 4), shelltest::paddedRow(1, c.reason));
        // A list that cannot be used must not create the log.
        EXPECT_FALSE(std::filesystem::exists("practice.log"));
    }
    std::filesystem::remove_all("words.txt");
    // With --practice alone and no words.txt, the message names the list the program looks for.
    const auto builtIn = signtest::run({.keys = "", .args = {"--practice"}});
    EXPECT_EQ(builtIn.status, 1);
    EXPECT_EQ(shelltest::rowText(builtIn.snapshots[0], 3),
              shelltest::paddedRow(1, "Practice needs its word list WORDS.TXT in Palmora's directory."));
}

TEST_F(Practice, TheBuiltInListStartsShortAndTheDictionarysWordsJoinIt) {
    std::filesystem::copy_file(PALMORA_WORD_LIST, "words.txt");   // found whatever the case of its name
    // Each word answered wrong twice, so the log names every word asked.
    std::string keys;
    // + after each miss keeps the speed near where it started.
    for (int i = 0; i < 12; ++i) keys += "x Enter x Enter '+' Space ";
    // At 1000 ms every word asked has at most four letters; at 200 ms every one has at least four.
    for (unsigned displayMs : {1000u, 200u}) {
        configure({.displayMs = displayMs});
        std::filesystem::remove("practice.log");
        signtest::run({.keys = keys + "Esc x", .args = {"--practice"}});
        std::istringstream log(readText("practice.log"));
        std::string time, word, speed, result;
        int lines = 0;
        // Each log line splits into four whitespace-separated fields, since the logged words
        // contain no blanks.
        while (log >> time >> word >> speed >> result) {
            ++lines;
            if (displayMs == 1000) EXPECT_LE(word.size(), 4u) << word;   // about 1 letter a second
            else EXPECT_GE(word.size(), 4u) << word;                      // about 5
        }
        // Twelve words, each missed twice, give twelve log lines.
        EXPECT_EQ(lines, 12);
    }

    // A dictionary's words join the list, once each; words with a blank do not.
    writeFile("words.txt", "cab\n");
    std::string records;
    for (const char* w : {"DOG", "THANK YOU", "CAB"}) {
        // The zero-initialised entry leaves every byte after the copied word zero before the raw
        // record is appended.
        dictionary::DictionaryEntry e{};
        std::strcpy(e.word, w);
        records.append(reinterpret_cast<const char*>(&e), sizeof e);
    }
    writeFile("PAL1.DCT", records);
    configure({});
    std::filesystem::remove("practice.log");
    // Two words are asked, each missed twice, and the log must then name both CAB and DOG.
    signtest::run({.keys = "x Enter x Enter Space x Enter x Enter Space Esc x", .args = {"--practice"}});
    const std::string log = readText("practice.log");
    EXPECT_NE(log.find("\tCAB\t"), std::string::npos);
    EXPECT_NE(log.find("\tDOG\t"), std::string::npos);
}

// Without exactly --practice, including the misspelling "--practise" and the argument "1", the run
// ends at the main menu with status 3.
TEST_F(Practice, WithoutTheOptionTheMainMenuComesAsBefore) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--practise"}, {"1"}}) {
        const auto result = signtest::run({.keys = "", .args = args});
        EXPECT_EQ(result.status, 3);
        EXPECT_TRUE(signtest::isMainMenu(result.snapshots.back()));
    }
}

}  // namespace
