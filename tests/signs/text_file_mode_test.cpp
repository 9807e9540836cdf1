// Textfile mode through the whole program: the file read as text, the not-found
// message, the pauses and pictures of the playback, and the keys that stop it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fonts/text_drawing.h"
#include "signs/sign_drawing.h"
#include "signs/sign_screen.h"
#include "signs/signs_state.h"
#include "signs/text_file_mode.h"
#include "support/sign_mode_run.h"

namespace {

using signtest::picture;
using signtest::SignSettings;

// The playback's screen: the prompt line and the sign of one character.
signtest::Pixels playbackScreen(const SignSettings& setup, char c) {
    // Each pause shows the prompt line and the current character's sign together, drawn in that
    // order.
    return picture(setup, [&] {
        signs::drawPrompt(2, "ESC for main menu.");
        const char sign[2] = {c, 0};
        signs::drawSigns(sign);
    });
}

class TextFileMode : public signtest::SignModes {};

TEST_F(TextFileMode, SpellsEveryCharacterOfTheFileThenReturnsToTheMenu) {
    struct Case {
        const char* name;
        std::string bytes;
        int handSide;
        std::string shown;   // the character of each pause; 0 for none
        std::vector<unsigned> pauses;
    };
    using namespace std::string_literals;
    // shown holds the character on screen at each pause and pauses the delays in order; for "A
    // b\n" that is A, space, B, line end with 1000, 1500, 1000, 1000. Text that begins with a 0
    // byte, or is empty, still gives one pause on character 0.
    const Case cases[] = {
        {"two letters", "ab", 0, "AB", {1000, 1000}},
        {"the left hand", "aB", 1, "ab", {1000, 1000}},
        {"a space and a line end", "A b\n", 0, "A B\n", {1000, 1500, 1000, 1000}},
        {"CR LF line ends", "a\r\nb\r\n", 0, "A\nB\n", {1000, 1000, 1000, 1000}},
        {"a lone CR is dropped too", "a\rb", 0, "AB", {1000, 1000}},
        {"Ctrl-Z ends the text", "ab\x1a" "cd", 0, "AB", {1000, 1000}},
        {"a 0 byte ends the playback", "a\0bc"s, 0, "A", {1000}},
        {"a file that begins with a 0 byte", "\0ab"s, 0, "\0"s, {1000}},
        {"empty", "", 0, "\0"s, {1000}},
        {"binary", "\x01\xff\x80\x1b\x7f"s, 1, "\x01\xff\x80\x1b\x7f"s, {1000, 1000, 1000, 1000, 1000}},
        {"many CRs take no room", std::string(20000, '\r') + "z", 0, "Z", {1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SignSettings setup{.handSide = c.handSide};
        configure(setup);
        writeFile("PALMO.TXT", c.bytes);
        const auto result = signtest::run({.keys = "t"}, true);
        EXPECT_EQ(result.status, 3) << "back on the menu, no key needed";
        ASSERT_TRUE(signtest::isMainMenu(result.snapshots.back()));
        EXPECT_EQ(signtest::delays(result.trace), c.pauses);
        ASSERT_EQ(result.shown.size(), c.shown.size());
        for (std::size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(result.shown[i].pixels, playbackScreen(setup, c.shown[i])) << "pause " << i;
        // Each run opens graphics once in VGA mode 2 and closes it once, however many characters
        // are shown.
        EXPECT_EQ(signtest::count(result.trace, "graph on 9 2"), 1);
        EXPECT_EQ(signtest::count(result.trace, "graph off"), 1);
        EXPECT_TRUE(shelltest::spanHasAttr(result.snapshots.back(), 20, 2, 8, shelltest::kBarAttr));
    }
}

// 10000 letters with 100 ms pauses give exactly 7500 pauses; the buffer keeps character 7499 and a
// terminating 0 at index 7500.
TEST_F(TextFileMode, ShowsOnlyTheFirst7500Characters) {
    configure({.displayMs = 100});
    std::string text;
    for (int i = 0; i < 10000; ++i) text += static_cast<char>('a' + i % 26);
    writeFile("PALMO.TXT", text);
    const auto result = signtest::run({.keys = "t"});
    EXPECT_EQ(signtest::delays(result.trace), std::vector<unsigned>(7500, 100));
    EXPECT_EQ(signs::signsState().textBuffer[7499], text[7499]);
    EXPECT_EQ(signs::signsState().textBuffer[7500], 0);
}

TEST_F(TextFileMode, FileThatCannotBeHadGivesTheMessageWithoutGraphics) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    // Each case leaves no single regular file that can be read: nothing, a directory, a FIFO, or
    // two names matching PALMO.TXT regardless of case. The message must then fill rows 1 to 4 in
    // text mode, with no graphics and no pauses, and x returns to the menu.
    const Case cases[] = {
        {"missing", [] {}},
        {"a directory", [] { std::filesystem::create_directory("PALMO.TXT"); }},
        {"a FIFO, which must not block", [] { ASSERT_EQ(mkfifo("PALMO.TXT", 0600), 0); }},
        {"two names that differ only in case", [] {
             writeFile("palmo.txt", "ab");
             writeFile("Palmo.Txt", "cd");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leftovers from the previous case are removed so each case sees only what its make
        // creates.
        std::filesystem::remove_all("PALMO.TXT");
        std::filesystem::remove("palmo.txt");
        std::filesystem::remove("Palmo.Txt");
        c.make();
        const auto result = signtest::run({.keys = "t x"});
        ASSERT_EQ(result.snapshots.size(), 3u);
        const auto& message = result.snapshots[1];
        EXPECT_FALSE(message.model.graphics.active);
        const char* lines[] = {"Text file not", "found.", "Press any key", "to continue.."};
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(message.row(row), shelltest::paddedRow(1, lines[row - 1])) << "row " << row;
        EXPECT_TRUE(shelltest::spanHasAttr(message, 1, 1, 80, shelltest::kTextAttr));
        EXPECT_EQ(signtest::count(result.trace, "graph on 9 2"), 0);
        EXPECT_TRUE(signtest::delays(result.trace).empty());
        EXPECT_TRUE(signtest::isMainMenu(result.snapshots[2]));
    }
}

TEST_F(TextFileMode, UnreadableFileGivesTheMessage) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    writeFile("PALMO.TXT", "ab");
    // Mode 0 removes every permission, so an ordinary user cannot open the file.
    ASSERT_EQ(chmod("PALMO.TXT", 0), 0);
    const auto result = signtest::run({.keys = "t x"});
    ASSERT_EQ(result.snapshots.size(), 3u);
    EXPECT_EQ(result.snapshots[1].row(1), shelltest::paddedRow(1, "Text file not"));
}

TEST_F(TextFileMode, FindsTheFileWhateverTheCaseOfItsName) {
    writeFile("palmo.txt", "hi");
    const auto result = signtest::run({.keys = "t"}, true);
    ASSERT_EQ(result.shown.size(), 2u);
    EXPECT_EQ(result.shown[0].pixels, playbackScreen(SignSettings{}, 'H'));
    EXPECT_EQ(result.shown[1].pixels, playbackScreen(SignSettings{}, 'I'));
}

TEST_F(TextFileMode, KeyDuringThePlaybackStopsItAfterThePauseAndIsTaken) {
    // "e" would end the program on the menu: it is taken by the playback instead, as
    // is a key without a character (taken whole) and Esc.
    for (const char* key : {"e", "F1", "Esc"}) {
        SCOPED_TRACE(key);
        writeFile("PALMO.TXT", "abcd");
        // At 1500 ms the key arrives during the second 1000 ms pause, so the playback finishes
        // that pause, takes the key and closes graphics, giving exactly two delays.
        const auto result = signtest::run({.keys = std::string("t at:1500 ") + key}, true);
        EXPECT_EQ(signtest::delays(result.trace), (std::vector<unsigned>{1000, 1000}));
        EXPECT_EQ(result.status, 3) << "the menu waits for a key of its own";
        ASSERT_TRUE(signtest::isMainMenu(result.snapshots.back()));
        const auto off = std::find(result.trace.begin(), result.trace.end(), "graph off");
        ASSERT_NE(off, result.trace.end());
        EXPECT_EQ((off - 1)->rfind("key ", 0), 0u) << "the key is taken just before graphics closes";
        EXPECT_EQ(*(off - 3), "delay 1000");   // then the snapshot of getch
    }
}

TEST_F(TextFileMode, KeyDuringTheLastCharacterStaysForTheMenu) {
    writeFile("PALMO.TXT", "ab");
    // With two characters the key falls in the last pause; the playback ends without reading it,
    // so the menu reads e and the program exits with status 0.
    const auto result = signtest::run({.keys = "t at:1500 e"});
    EXPECT_EQ(signtest::delays(result.trace), (std::vector<unsigned>{1000, 1000}));
    EXPECT_EQ(result.status, 0) << "the menu took e, Exit";
}

TEST_F(TextFileMode, ShorterFileAfterALongerOneShowsOnlyItsOwnText) {
    std::vector<unsigned> pauses;
    // Six characters and then two give eight pauses; after the shorter file the buffer must be
    // zero from index 2 up to kTextCapacity, so none of the longer text remains.
    const auto result = configtest::runBody({.keys = ""}, [&] {
        writeFile("PALMO.TXT", "abcdef");
        signs::runTextFile();
        writeFile("palmo.txt.new", "xy");
        std::filesystem::rename("palmo.txt.new", "PALMO.TXT");
        signs::runTextFile();
    });
    EXPECT_EQ(signtest::delays(result.trace), std::vector<unsigned>(8, 1000));
    const char* text = signs::signsState().textBuffer;
    EXPECT_STREQ(text, "xy");
    for (int i = 2; i <= signs::kTextCapacity; ++i) ASSERT_EQ(text[i], 0) << i;
}

}  // namespace
