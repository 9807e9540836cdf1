// What the terminal's answers to the start-up questions say, and what is drawn with them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/terminal/terminal_query.h"
#include "frontends/terminal/terminal_traits.h"

namespace terminal {
namespace {

// Feeds the bytes to a fresh AnswerReader in slices of piece bytes, the last one possibly shorter
// (10 bytes at piece 3 go in as 3, 3, 3 and 1), then returns what it gathered without calling
// finish().
QueryAnswers read(const std::string& bytes, std::size_t piece = 1000) {
    AnswerReader reader;
    for (std::size_t i = 0; i < bytes.size(); i += piece) reader.feed(std::string_view(bytes).substr(i, piece));
    return reader.answers();
}

// By these cases, the size reply "4;height;width t" gives the area with height first
// ("4;600;1000t" is 1000 wide and 600 high), and a DA1 reply marks sixel only when 4 is among its
// parameters. A refused kitty reply leaves kitty false. Without a DA1 reply answered stays false,
// even when the kitty and size replies came.
TEST(TerminalAnswers, WhatEachAnswerTells) {
    struct Case {
        const char* what;
        std::string bytes;
        bool answered, sixel, kitty;
        int width, height;
    };
    // In the garbage case the size replies of -5 and 0 leave the area at 0 x 0, and the broken DA1
    // "6x;4c" must not stop the later "65;4c" from counting.
    const Case cases[] = {
        {"xterm as a VT340", "\x1b[4;600;1000t\x1b[?63;1;2;3;4;6;8;9;15;16;17;18;19;21;22;28;29c", true, true, false, 1000, 600},
        {"xterm without sixel", "\x1b[4;600;1000t\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", true, false, false, 1000, 600},
        {"kitty", "\x1b_Gi=31;OK\x1b\\\x1b[4;816;1280t\x1b[?62;c", true, false, true, 1280, 816},
        {"kitty protocol refused", "\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\\x1b[?62;4c", true, true, false, 0, 0},
        {"a VT100: 2 is not sixel", "\x1b[?1;2c", true, false, false, 0, 0},
        {"no answer at all", "", false, false, false, 0, 0},
        {"kitty and size but DA1 never came", "\x1b_Gi=31;OK\x1b\\\x1b[4;10;20t", false, false, true, 20, 10},
        {"garbage around and inside",
         "zz\x1b[?\x01\x1bQ\x1b[4;-5;7t\x1b[4;0;0t\xff\x1b_Gi=7;OK\x1b\\\x1b[?6x;4c\x1b[?65;4c", true, true, false, 0, 0},
        {"keys typed meanwhile", "abc\x1b[A\x1b[?62;4c", true, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Slices of one byte split every escape sequence, and slices of three split them at
        // varying points, so each must give the same answers as the whole string at once.
        for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
            const QueryAnswers a = read(c.bytes, piece);
            EXPECT_EQ(a.answered, c.answered) << "pieces of " << piece;
            EXPECT_EQ(a.sixel, c.sixel) << "pieces of " << piece;
            EXPECT_EQ(a.kitty, c.kitty) << "pieces of " << piece;
            EXPECT_EQ(a.areaWidth, c.width) << "pieces of " << piece;
            EXPECT_EQ(a.areaHeight, c.height) << "pieces of " << piece;
        }
    }
}

// Every byte that is no answer lands in otherInput in its arrival order: plain keys, an arrow key,
// UTF-8 é, ESC x, and the trailing lone ESC, expected only after finish() has been called.
TEST(TerminalAnswers, KeysTypedMeanwhileAreKeptInOrder) {
    for (std::size_t piece : {std::size_t{1}, std::size_t{1000}}) {
        AnswerReader reader;
        const std::string bytes = "ab\x1b[A\x1b_Gi=31;OK\x1b\\\xc3\xa9\x1bx\x1b[4;600;1000t\x1b[?62;4c\x1b";
        for (std::size_t i = 0; i < bytes.size(); i += piece) reader.feed(std::string_view(bytes).substr(i, piece));
        reader.finish();
        EXPECT_EQ(reader.answers().otherInput, "ab\x1b[A\xc3\xa9\x1bx\x1b") << "pieces of " << piece;
        EXPECT_TRUE(reader.answers().kitty && reader.answers().sixel && reader.answers().areaWidth == 1000);
    }
}

// The string opened by ESC _ G never ends, and 100,000 bytes follow it, yet the DA1 reply after
// them must still be read, so the reader cannot wait for that string forever.
TEST(TerminalAnswers, EndlessGarbageIsLetGo) {
    AnswerReader reader;
    reader.feed("\x1b_G");   // a string that never ends
    for (int i = 0; i < 100; ++i) reader.feed(std::string(1000, 'x'));
    reader.feed("\x1b[?62;4c");
    EXPECT_TRUE(reader.answers().answered);
    EXPECT_TRUE(reader.answers().sixel);
}

// An explicit user choice decides alone, so Symbols gives no pixel mode whatever is claimed. Under
// Auto the answers come next, with kitty preferred when both kitty and sixel are claimed, then
// iTerm2 from the traits. nullopt means no pixel mode at all.
TEST(TerminalAnswers, PixelModeChosenByUserThenAnswersThenDatabase) {
    QueryAnswers sixel;
    sixel.answered = sixel.sixel = true;
    QueryAnswers kittyAndSixel = sixel;
    kittyAndSixel.kitty = true;
    TerminalTraits iterm;
    iterm.iterm2 = true;
    EXPECT_EQ(choosePixelMode(GraphicsChoice::Auto, sixel, {}), PixelMode::Sixel);
    EXPECT_EQ(choosePixelMode(GraphicsChoice::Auto, kittyAndSixel, {}), PixelMode::Kitty);
    EXPECT_EQ(choosePixelMode(GraphicsChoice::Auto, {}, iterm), PixelMode::Iterm2);
    EXPECT_EQ(choosePixelMode(GraphicsChoice::Auto, {}, {}), std::nullopt);
    // The user's choice wins over a terminal that claims what it cannot show well.
    EXPECT_EQ(choosePixelMode(GraphicsChoice::Symbols, kittyAndSixel, iterm), std::nullopt);
    EXPECT_EQ(choosePixelMode(GraphicsChoice::Kitty, sixel, {}), PixelMode::Kitty);
    EXPECT_EQ(choosePixelMode(GraphicsChoice::Sixel, {}, {}), PixelMode::Sixel);
}

TEST(TerminalTraits, SymbolsTheTerminalIsKnownToShow) {
    using enum SymbolSet;
    struct Case {
        std::vector<std::string> environment;
        SymbolSet symbols;
    };
    const Case cases[] = {
        {{"TERM=xterm-kitty"}, Sextants},
        {{"TERM=xterm-256color", "KITTY_WINDOW_ID=1"}, Sextants},
        {{"TERM=foot"}, Sextants},
        {{"TERM=xterm-256color", "TERM_PROGRAM=WezTerm"}, Sextants},
        {{"TERM=xterm-256color"}, Braille},
        {{"TERM=linux"}, Braille},
        {{}, Braille},
        // xterm itself, whose core fonts may have no braille.
        {{"TERM=xterm", "XTERM_VERSION=XTerm(379)"}, Quadrants},
        // Inside tmux the terminal outside is unknown, whatever was inherited.
        {{"TERM=tmux-256color", "TMUX=/tmp/tmux-0/default,1,0", "KITTY_WINDOW_ID=1"}, Braille},
        {{"TERM=screen-256color", "TERM_PROGRAM=WezTerm"}, Braille},
        {{"TERM=tmux-256color", "TMUX=/tmp/tmux-0/default,1,0", "XTERM_VERSION=XTerm(379)"}, Braille},
    };
    for (const Case& c : cases) {
        // traitsFromEnvironment takes a null-ended array of "NAME=value" strings like envp; the
        // strings are copied because data() on the const originals would give const char*.
        std::vector<char*> envp;
        std::vector<std::string> copy = c.environment;
        for (std::string& e : copy) envp.push_back(e.data());
        envp.push_back(nullptr);
        const TerminalTraits traits = traitsFromEnvironment(envp.data());
        // The last variable decides most cases, so it names the trace.
        SCOPED_TRACE(c.environment.empty() ? "(empty)" : c.environment.back());
        EXPECT_EQ(chooseSymbols(traits), c.symbols);
    }
}

// The cell size is the pixel area divided by the cells, for example 1288 / 161 = 8 and 1080 / 54 =
// 20. The fallback stands when either is zero or the division gives 1 x 1 cells.
TEST(TerminalAnswers, CellSizeFromTheTerminalOrAnEstimate) {
    const CellSize fallback{10, 20};
    auto same = [](CellSize a, CellSize b) { return a.width == b.width && a.height == b.height; };
    EXPECT_TRUE(same(cellSizeOf(1000, 600, 100, 30, fallback), CellSize{10, 20}));
    EXPECT_TRUE(same(cellSizeOf(1288, 1080, 161, 54, fallback), CellSize{8, 20}));
    EXPECT_TRUE(same(cellSizeOf(0, 0, 100, 30, fallback), fallback));        // not told
    EXPECT_TRUE(same(cellSizeOf(100, 30, 100, 30, fallback), fallback));     // nonsense: 1 x 1 cells
    EXPECT_TRUE(same(cellSizeOf(1000, 600, 0, 0, fallback), fallback));
}

}  // namespace
}  // namespace terminal
