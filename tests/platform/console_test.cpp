/*
 * Tests the text console on PlatformTest's test host: window and gotoxy bounds, wrapping and
 * scrolling inside the window, control characters, colours, rectangle copies, key reads, timing
 * and reset. The helpers read the screen cells and cursor straight from pc(), so the checks do not
 * depend on what the console functions report. Screen positions count from 1; gotoxy, wherex and
 * wherey count relative to the current window.
 */
#include <string>
#include <vector>

#include "platform/console.h"
#include "test_host.h"

namespace {

using namespace platform;
using platform_test::PlatformTest;

// Returns the characters of screen row r from column from to column to, both included.
std::string row(int r, int from = 1, int to = kTextColumns) {
    std::string s;
    for (int c = from; c <= to; ++c) s += static_cast<char>(pc().text.at(c, r).ch);
    return s;
}

struct Cursor {
    int x, y;
    friend bool operator==(const Cursor&, const Cursor&) = default;
};
// where is relative to the window; screenCursor is the absolute screen position.
Cursor where() { return {wherex(), wherey()}; }
Cursor screenCursor() { return {pc().text.cursorX, pc().text.cursorY}; }

using ConsoleTest = PlatformTest;

// Every case starts from the window 2,2,40,20 with the cursor at 5,5, so a refused window shows as
// both left unchanged. A single-cell window is accepted; an edge off the screen, or left past
// right or top past bottom, is refused.
TEST_F(ConsoleTest, WindowIsTakenOnlyInsideTheScreenAndHomesTheCursor) {
    struct Case {
        int l, t, r, b;
        bool taken;
    };
    const Case cases[] = {
        {1, 1, 80, 25, true}, {10, 5, 10, 5, true}, {60, 3, 80, 8, true},
        {0, 1, 80, 25, false}, {1, 0, 80, 25, false}, {1, 1, 81, 25, false}, {1, 1, 80, 26, false},
        {11, 5, 10, 8, false}, {10, 9, 20, 8, false}, {-5, -5, 3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.l << "," << c.t << "," << c.r << "," << c.b);
        window(2, 2, 40, 20);
        gotoxy(5, 5);
        window(c.l, c.t, c.r, c.b);
        const TextScreen& t = pc().text;
        if (c.taken) {
            EXPECT_EQ((std::vector{t.winLeft, t.winTop, t.winRight, t.winBottom}),
                      (std::vector{c.l, c.t, c.r, c.b}));
            EXPECT_EQ(screenCursor(), (Cursor{c.l, c.t}));
        } else {
            EXPECT_EQ((std::vector{t.winLeft, t.winTop, t.winRight, t.winBottom}), (std::vector{2, 2, 40, 20}));
            EXPECT_EQ(where(), (Cursor{5, 5}));
        }
    }
}

TEST_F(ConsoleTest, GotoxyIsRelativeToTheWindowAndIgnoresPositionsOutsideIt) {
    // gotoxy(11,6) lands on screen column 10+11-1 = 20 and row 5+6-1 = 10.
    window(10, 5, 20, 10);  // 11 columns, 6 rows
    gotoxy(11, 6);
    EXPECT_EQ(screenCursor(), (Cursor{20, 10}));
    EXPECT_EQ(where(), (Cursor{11, 6}));
    // Column 0 or 12 and row 0 or 7 lie outside the 11 by 6 window; each is ignored.
    for (Cursor outside : {Cursor{0, 1}, Cursor{1, 0}, Cursor{12, 1}, Cursor{1, 7}, Cursor{-1, -1}}) {
        gotoxy(outside.x, outside.y);
        EXPECT_EQ(where(), (Cursor{11, 6}));
    }
}

TEST_F(ConsoleTest, TextWrapsAtTheWindowsRightEdgeAndNeverLeavesTheWindow) {
    // In a 5-wide window, abcde fills row 5, fg wraps onto row 6, and columns 9 and 15 outside
    // stay blank.
    window(10, 5, 14, 7);
    cputs("abcdefg");
    EXPECT_EQ(row(5, 9, 15), " abcde ");
    EXPECT_EQ(row(6, 9, 15), " fg    ");
    EXPECT_EQ(where(), (Cursor{3, 2}));
}

TEST_F(ConsoleTest, WritingTheLastColumnMovesToTheNextRowAtOnce) {
    window(10, 5, 14, 7);
    // The cursor is already on window row 2 before anything is written there.
    cputs("abcde");
    EXPECT_EQ(where(), (Cursor{1, 2}));
    EXPECT_EQ(row(6, 10, 14), "     ");
}

TEST_F(ConsoleTest, WritingTheBottomRightCornerScrollsTheWindowOnly) {
    // 2000 characters fill the screen, and the last cell scrolls it once, so rows 1 to 24 hold #
    // around the window.
    cputs(std::string(80 * 25, '#').c_str());  // a full screen behind the window, scrolled once
    window(10, 5, 14, 7);
    clrscr();
    textattr(0x1E);
    // Fifteen characters fill the 5 by 3 window; the last one, in the bottom-right corner, scrolls
    // only the window, so the A row is gone and row 7 is blank.
    cputs("AAAAABBBBBCCCCC");
    EXPECT_EQ(row(5, 9, 15), "#BBBBB#");
    EXPECT_EQ(row(6, 9, 15), "#CCCCC#");
    EXPECT_EQ(row(7, 9, 15), "#     #");
    EXPECT_EQ(row(4, 9, 15), "#######");
    EXPECT_EQ(row(8, 9, 15), "#######");
    EXPECT_EQ(pc().text.at(10, 7).attr, 0x1E);  // the new row is blank in the current colours
    // Row 5 has attribute 0x1E because the B's were written in the current colours.
    EXPECT_EQ(pc().text.at(10, 5).attr, 0x1E);
    EXPECT_EQ(where(), (Cursor{1, 3}));
}

TEST_F(ConsoleTest, FullScreenBottomRightCornerScrollsTheScreen) {
    gotoxy(1, 1);
    cputs("top");
    gotoxy(80, 25);
    // The corner cell scrolls the whole screen: top leaves row 1, z moves up to row 24 and the
    // cursor goes to 1,25.
    putch('z');
    EXPECT_EQ(row(1, 1, 3), "   ");
    EXPECT_EQ(pc().text.at(80, 24).ch, 'z');
    EXPECT_EQ(where(), (Cursor{1, 25}));
}

TEST_F(ConsoleTest, NewlineKeepsTheColumnCarriageReturnGoesToTheLeftEdgeBackspaceStopsThere) {
    window(5, 3, 30, 10);
    // Trace: \n drops cd to row 4 at column 3; \r\n starts ef at row 5 column 1; two \b go back to
    // column 1 and X overwrites e; three \b stop at column 1 and Y overwrites X, leaving the
    // cursor at 2.
    cputs("ab\ncd\r\nef\b\bX\b\b\bY");
    EXPECT_EQ(row(3, 5, 10), "ab    ");
    EXPECT_EQ(row(4, 5, 10), "  cd  ");
    EXPECT_EQ(row(5, 5, 10), "Yf    ");
    EXPECT_EQ(where(), (Cursor{2, 3}));
}

TEST_F(ConsoleTest, NewlineOnTheLastRowScrolls) {
    window(1, 1, 80, 3);
    // four needs a fourth row, so a 3-row window scrolls once and one is lost; row 4, outside the
    // window, stays blank.
    cputs("one\n\rtwo\n\rthree\n\rfour");
    EXPECT_EQ(row(1, 1, 5), "two  ");
    EXPECT_EQ(row(2, 1, 5), "three");
    EXPECT_EQ(row(3, 1, 5), "four ");
    EXPECT_EQ(row(4, 1, 5), "     ");
}

TEST_F(ConsoleTest, BellCharacterOnlyRings) {
    cputs("a\ab");
    putch(7);
    cprintf("%c", 7);
    // One bell each from cputs, putch and cprintf; code 7 writes no cell, so b follows a directly.
    EXPECT_EQ(host.bells, 3);
    EXPECT_EQ(row(1, 1, 3), "ab ");
}

TEST_F(ConsoleTest, ClrscrAndClreolBlankInTheCurrentColoursInsideTheWindow) {
    cputs(std::string(80 * 24, '#').c_str());
    window(3, 2, 6, 4);
    textcolor(14);
    textbackground(9);  // only the low three bits: blue
    // The background keeps 9 & 7 = 1, so the attribute is 1 << 4 | 14 = 0x1E.
    EXPECT_EQ(pc().text.attribute, 0x1E);
    clrscr();
    // Only window columns 3 to 6 are cleared, in 0x1E; the # in columns 2 and 7 keeps 0x07.
    EXPECT_EQ(row(2, 2, 7), "#    #");
    EXPECT_EQ(pc().text.at(3, 2).attr, 0x1E);
    EXPECT_EQ(pc().text.at(2, 2).attr, 0x07);
    EXPECT_EQ(where(), (Cursor{1, 1}));

    window(1, 1, 80, 25);
    gotoxy(70, 10);
    cputs("x");  // cursor now at column 71
    gotoxy(75, 10);
    clreol();
    // clreol blanks columns 75 to 80 and leaves x at 70 and # at 71 to 74.
    EXPECT_EQ(row(10, 70, 80), "x####      ");
    EXPECT_EQ(where(), (Cursor{75, 10}));
}

TEST_F(ConsoleTest, ColourSettersKeepTheirOwnBits) {
    textattr(0x00);
    textcolor(0x8C);  // blink bit kept with the foreground
    textbackground(0x0F);
    // Foreground 0x8C gives 0x8C, background 0x0F is cut to 7 << 4 = 0x70, and together they make
    // 0xFC; textcolor(3) then replaces the blink bit as well, giving 0x73.
    EXPECT_EQ(pc().text.attribute, 0xFC);
    textcolor(3);
    EXPECT_EQ(pc().text.attribute, 0x73);
}

TEST_F(ConsoleTest, CprintfFormatsLikePrintf) {
    cprintf("%s|%d|%.1f|%.1f", "ab", -42, 1.5, static_cast<double>(0.7f));
    EXPECT_EQ(row(1, 1, 15), "ab|-42|1.5|0.7 ");
    gotoxy(1, 3);
    // From row 3, \n\r moves to row 4 at column 1.
    cprintf("\n\r    %s", "PAL1.DCT");
    EXPECT_EQ(row(4, 1, 12), "    PAL1.DCT");
}

TEST_F(ConsoleTest, CprintfOfAnOverlongTextStaysInTheScreen) {
    const std::string longText(10000, 'q');
    // 10000 characters are five screens' worth; writing keeps scrolling, so every row ends full of
    // q and the cursor stays on row 25.
    cprintf("%s", longText.c_str());
    EXPECT_EQ(row(1), std::string(80, 'q'));
    EXPECT_EQ(row(24), std::string(80, 'q'));
    EXPECT_EQ(pc().text.at(1, 25).ch, 'q');
    EXPECT_EQ(wherey(), 25);
}

TEST_F(ConsoleTest, GettextAndPuttextCopyRectanglesInScreenCoordinates) {
    window(30, 10, 40, 12);  // the window does not move rectangles
    gotoxy(1, 1);
    textattr(0x4F);
    cputs("xyz");
    // Two bytes per cell, character then attribute, row by row: the 3 by 2 rectangle takes 12
    // bytes, and the cells of row 11 that were never written read as space with attribute 7.
    std::vector<std::uint8_t> saved(2 * 3 * 2, 0xEE);
    ASSERT_TRUE(gettext(30, 10, 32, 11, saved));
    EXPECT_EQ(saved, (std::vector<std::uint8_t>{'x', 0x4F, 'y', 0x4F, 'z', 0x4F, ' ', 7, ' ', 7, ' ', 7}));
    ASSERT_TRUE(puttext(1, 24, 3, 25, saved));
    EXPECT_EQ(row(24, 1, 4), "xyz ");
    EXPECT_EQ(pc().text.at(2, 24).attr, 0x4F);
    EXPECT_EQ(pc().text.at(2, 25).attr, 0x07);
    EXPECT_EQ(screenCursor(), (Cursor{33, 10}));  // the cursor does not move either
}

TEST_F(ConsoleTest, BadRectanglesAndShortBuffersAreRefusedWithoutTouchingAnything) {
    struct Rect {
        int l, t, r, b;
    };
    // Each rectangle has an edge off the screen or reversed; a refused call changes neither the
    // buffer nor the screen.
    const Rect bad[] = {{0, 1, 5, 5}, {1, 0, 5, 5}, {1, 1, 81, 5}, {1, 1, 5, 26}, {6, 1, 5, 5}, {1, 6, 5, 5}};
    std::vector<std::uint8_t> big(4000, 0xAB);
    for (const Rect& r : bad) {
        SCOPED_TRACE(testing::Message() << r.l << "," << r.t << "," << r.r << "," << r.b);
        EXPECT_FALSE(gettext(r.l, r.t, r.r, r.b, big));
        EXPECT_FALSE(puttext(r.l, r.t, r.r, r.b, big));
    }
    EXPECT_EQ(big, std::vector<std::uint8_t>(4000, 0xAB));
    EXPECT_EQ(row(1), std::string(80, ' '));

    std::vector<std::uint8_t> small(2 * 4 - 1, 0xAB);  // one byte short of 2 x 2 cells
    EXPECT_FALSE(gettext(1, 1, 2, 2, small));
    EXPECT_FALSE(puttext(1, 1, 2, 2, small));
    EXPECT_EQ(small, std::vector<std::uint8_t>(7, 0xAB));
    EXPECT_EQ(row(1, 1, 2), "  ");
    // 80 * 25 cells * 2 bytes = 4000.
    EXPECT_TRUE(gettext(1, 1, 80, 25, big));  // the whole screen fits 4000 bytes exactly
}

TEST_F(ConsoleTest, GetchTakesTheWholeKey) {
    host.keys = {0x4800, 0x1E61, 0x3B00};  // Up, 'a', F1
    // A key whose low byte is 0, such as Up or F1, reads as 0, and 0x1E61 reads as 0x61; each call
    // takes the whole key, so the next call does not return Up's scan code.
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 'a');  // no scan code of Up left behind
    EXPECT_EQ(getch(), 0);
    EXPECT_TRUE(host.keys.empty());
}

TEST_F(ConsoleTest, KbhitAndBioskeyPeekWithoutTaking) {
    EXPECT_EQ(kbhit(), 0);
    EXPECT_EQ(bioskey(1), 0);
    host.keys = {0x011B, 0x1C0D};
    EXPECT_NE(kbhit(), 0);
    // bioskey(1) returns the first key without taking it, and bioskey(0) takes keys in order.
    EXPECT_EQ(bioskey(1), 0x011B);
    EXPECT_EQ(bioskey(2), 0);
    EXPECT_EQ(bioskey(0), 0x011B);
    EXPECT_EQ(bioskey(0), 0x1C0D);
    EXPECT_EQ(kbhit(), 0);
}

TEST_F(ConsoleTest, CursorShapeDelayAndTimeComeFromTheModelAndHost) {
    EXPECT_EQ(getCursorShape(), 0x0607);
    setCursorShape(hiddenCursorShape);
    EXPECT_TRUE(pc().text.cursorHidden());
    // A hidden cursor reads back as shape 0x2000, and 0x0607 is the starting shape.
    EXPECT_EQ(getCursorShape(), 0x2000);
    delay(250);
    delay(0);
    // delay passes its milliseconds unchanged to the host's pause, zero included.
    EXPECT_EQ(host.pauses, (std::vector<unsigned>{250, 0}));
    host.clock = 662688000;
    EXPECT_EQ(timeOfDay(), 662688000);
}

TEST_F(ConsoleTest, ResetBringsBackTheSwitchedOnScreen) {
    window(5, 5, 10, 10);
    textattr(0x1F);
    cputs("dirty");
    setCursorShape(0x2000);
    // After the reset the screen is blank, the window covers the whole screen, the cursor is at
    // 1,1, the attribute is 0x07 and the cursor shape is 0x0607 again.
    resetPlatform();
    const TextScreen& t = pc().text;
    EXPECT_EQ(row(5), std::string(80, ' '));
    EXPECT_EQ((std::vector{t.winLeft, t.winTop, t.winRight, t.winBottom, t.cursorX, t.cursorY}),
              (std::vector{1, 1, 80, 25, 1, 1}));
    EXPECT_EQ(t.attribute, 0x07);
    EXPECT_EQ(t.cursorShape, 0x0607);
}

}  // namespace
