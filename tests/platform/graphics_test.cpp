/*
 * Drives the BGI-style graphics calls against the platform model read through pc(). Each test
 * starts from a freshly reset platform through PlatformTest, whose TestHost supplies the detected
 * adapter and records the "on", "error" and "off" notices that initgraph and closegraph send. A
 * driver image must be registered before initgraph can open that driver. The tests cover the mode
 * table, error reporting, palettes, colour masking, the return to text mode, clipping, and the
 * strings kept beside the framebuffer.
 */
#include <set>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/graphics.h"
#include "test_host.h"

namespace {

using namespace platform;
using platform_test::PlatformTest;

class GraphicsTest : public PlatformTest {
protected:
    // Registers both images, because initgraph reports grFileNotFound for a driver whose image is
    // not registered.
    void registerBoth() {
        registerDriverImage(DriverImage::Cga);
        registerDriverImage(DriverImage::EgaVga);
    }
    // initgraph with the given driver and mode; returns graphresult.
    int open(int driver, int mode) {
        d = driver;
        m = mode;
        initgraph(&d, &m, "");
        return graphresult();
    }
    int d = 0, m = 0;
};

// Each row sets the adapter the host reports, then opens a driver and mode. For example, adapter 3
// opens EGA and CGA modes but not VGA, adapter 1 opens only CGA, and adapter -2 opens none.
TEST_F(GraphicsTest, ModeTableByDriverModeAndAdapter) {
    struct Case {
        int adapter, driver, mode;
        int error;                 // graphresult
        int width, height, colors; // on success
    };
    const Case cases[] = {
        {9, CGA, 0, grOk, 320, 200, 4},        {9, CGA, 3, grOk, 320, 200, 4},
        {9, CGA, 4, grOk, 640, 200, 2},        {9, EGA, 0, grOk, 640, 200, 16},
        {9, EGA, 1, grOk, 640, 350, 16},       {9, VGA, 0, grOk, 640, 200, 16},
        {9, VGA, 1, grOk, 640, 350, 16},       {9, VGA, 2, grOk, 640, 480, 16},
        {3, EGA, 1, grOk, 640, 350, 16},       {3, CGA, 0, grOk, 320, 200, 4},
        {3, VGA, 2, grNotDetected, 0, 0, 0},   {1, CGA, 4, grOk, 640, 200, 2},
        {1, EGA, 1, grNotDetected, 0, 0, 0},   {1, VGA, 2, grNotDetected, 0, 0, 0},
        {-2, CGA, 0, grNotDetected, 0, 0, 0},  {-2, VGA, 2, grNotDetected, 0, 0, 0},
        {9, CGA, 5, grInvalidMode, 0, 0, 0},   {9, EGA, 2, grInvalidMode, 0, 0, 0},
        {9, VGA, 3, grInvalidMode, 0, 0, 0},   {9, VGA, -1, grInvalidMode, 0, 0, 0},
        {9, MCGA, 0, grInvalidDriver, 0, 0, 0}, {9, 11, 0, grInvalidDriver, 0, 0, 0},
        {9, -7, 0, grInvalidDriver, 0, 0, 0},
    };
    // Resetting and registering again for each row keeps one row's session, images or pending
    // error from leaking into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "adapter " << c.adapter << " driver " << c.driver << " mode " << c.mode);
        resetPlatform();
        registerBoth();
        host.adapter = c.adapter;
        EXPECT_EQ(open(c.driver, c.mode), c.error);
        const GraphicsScreen& g = pc().graphics;
        EXPECT_EQ(g.active, c.error == grOk);
        if (c.error == grOk) {
            EXPECT_EQ(d, c.driver);
            EXPECT_EQ(m, c.mode);
            EXPECT_EQ(g.width, c.width);
            EXPECT_EQ(g.height, c.height);
            EXPECT_EQ(g.colorCount, c.colors);
            EXPECT_EQ(getmaxx(), c.width - 1);
            EXPECT_EQ(getmaxy(), c.height - 1);
            // The framebuffer holds one byte per pixel and is all zero after opening; 320 x 200
            // gives 64000 bytes.
            EXPECT_EQ(g.pixels, std::vector<std::uint8_t>(static_cast<std::size_t>(c.width) * c.height, 0));
            // The drawing colour starts at the mode's highest colour, so a four-colour mode starts
            // at 3.
            EXPECT_EQ(getcolor(), c.colors - 1);
            EXPECT_EQ(host.events.back(), "on " + std::to_string(c.driver) + " " + std::to_string(c.mode));
        } else {
            EXPECT_EQ(d, c.error);  // the error code is written into the driver variable
            EXPECT_EQ(host.events.back(), "error " + std::to_string(c.error));
        }
    }
}

// Registering only the CGA image leaves VGA unavailable, with grFileNotFound written into the
// driver variable. resetPlatform also clears the registrations.
TEST_F(GraphicsTest, ADriverWhoseImageWasNotRegisteredIsNotAvailable) {
    registerDriverImage(DriverImage::Cga);
    EXPECT_EQ(open(VGA, 2), grFileNotFound);
    EXPECT_EQ(d, grFileNotFound);
    EXPECT_EQ(open(CGA, 0), grOk);

    resetPlatform();  // forgets what was registered
    EXPECT_EQ(open(CGA, 0), grFileNotFound);
    EXPECT_EQ(registerDriverImage(DriverImage::EgaVga), EGA);
    EXPECT_EQ(open(EGA, 1), grOk);
    EXPECT_EQ(open(CGA, 0), grFileNotFound);  // the EGA/VGA image does not serve CGA
}

// detectgraph writes back the best driver and mode for the host's adapter, and DETECT passed to
// initgraph picks the same pair. With no adapter found, both calls leave grNotDetected in the
// driver variable and in graphresult.
TEST_F(GraphicsTest, DetectionWritesBackTheAdaptersBestMode) {
    registerBoth();
    const std::pair<int, int> best[] = {{CGA, 4}, {EGA, 1}, {VGA, 2}};
    for (const auto& [adapter, mode] : best) {
        host.adapter = adapter;
        int dd = -1, mm = -1;
        detectgraph(&dd, &mm);
        EXPECT_EQ(dd, adapter);
        EXPECT_EQ(mm, mode);
        EXPECT_EQ(graphresult(), grOk);
        EXPECT_EQ(open(DETECT, 0), grOk);
        EXPECT_EQ(d, adapter);
        EXPECT_EQ(m, mode);
    }
    host.adapter = -2;
    int dd = 0, mm = 0;
    detectgraph(&dd, &mm);
    EXPECT_EQ(dd, grNotDetected);
    EXPECT_EQ(graphresult(), grNotDetected);
    EXPECT_EQ(open(DETECT, 0), grNotDetected);
    EXPECT_EQ(d, grNotDetected);
}

// graphresult hands out the pending code once and then reports grOk. graphicsSession counts only
// successful initgraph calls, and resetPlatform does not lower it.
TEST_F(GraphicsTest, GraphresultReportsOnceAndSessionsCountOnlySuccesses) {
    registerBoth();
    const unsigned before = graphicsSession();
    int dd = VGA, mm = 7;
    initgraph(&dd, &mm, "");
    EXPECT_EQ(graphicsSession(), before);
    EXPECT_EQ(graphresult(), grInvalidMode);
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_EQ(open(VGA, 2), grOk);
    EXPECT_EQ(graphicsSession(), before + 1);
    // setGraphResult lets other code leave an error for graphresult to report in the same one-shot
    // way.
    setGraphResult(grInvalidFont);
    EXPECT_EQ(graphresult(), grInvalidFont);
    EXPECT_EQ(graphresult(), grOk);
    resetPlatform();
    EXPECT_EQ(graphicsSession(), before + 1);  // never goes back
}

// Every known code has a non-empty message that no other code shares. An unknown code gets a
// message naming its number that matches none of the known ones.
TEST_F(GraphicsTest, ErrorMessagesAreOwnAndDistinct) {
    std::set<std::string> seen;
    const int codes[] = {grOk, grNoInitGraph, grNotDetected, grFileNotFound, grInvalidDriver, grNoLoadMem,
                         grNoScanMem, grNoFloodMem, grFontNotFound, grNoFontMem, grInvalidMode, grError,
                         grIOerror, grInvalidFont, grInvalidFontNum, grInvalidVersion};
    for (int code : codes) {
        const std::string text = grapherrormsg(code);
        EXPECT_FALSE(text.empty()) << code;
        EXPECT_TRUE(seen.insert(text).second) << text;
    }
    EXPECT_NE(grapherrormsg(-77).find("-77"), std::string::npos);
    EXPECT_FALSE(seen.count(grapherrormsg(-77)));
}

// Each CGA mode 0 to 3 keeps colour 0 black and takes its other three colours from its row of
// standard colours. Mode 4 has just black and standard colour 15, and EGA uses the sixteen
// standard colours in order.
TEST_F(GraphicsTest, PalettesOfTheModes) {
    registerBoth();
    const int cgaPalettes[4][3] = {{10, 12, 14}, {11, 13, 15}, {2, 4, 6}, {3, 5, 7}};
    for (int mode = 0; mode < 4; ++mode) {
        ASSERT_EQ(open(CGA, mode), grOk);
        const auto& p = pc().graphics.palette;
        EXPECT_EQ(p[0], standardColor(0));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p[i + 1], standardColor(cgaPalettes[mode][i])) << mode << " " << i;
    }
    ASSERT_EQ(open(CGA, 4), grOk);
    EXPECT_EQ(pc().graphics.palette[0], standardColor(0));
    EXPECT_EQ(pc().graphics.palette[1], standardColor(15));
    ASSERT_EQ(open(EGA, 1), grOk);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(pc().graphics.palette[i], standardColor(i)) << i;
    // Two spot checks of the standard colours' RGB values.
    EXPECT_EQ(standardColor(6), (Rgb{0xAA, 0x55, 0x00}));
    EXPECT_EQ(standardColor(9), (Rgb{0x55, 0x55, 0xFF}));
}

// setbkcolor changes only what palette entry 0 shows, so a zero pixel keeps its value.
// Out-of-range numbers such as 16 and -1 are ignored, and cleardevice zeroes the pixels but keeps
// the background colour.
TEST_F(GraphicsTest, BackgroundColourChangesWhatZeroShowsNotTheFramebuffer) {
    registerBoth();
    ASSERT_EQ(open(CGA, 0), grOk);
    putpixel(5, 5, 3);
    setbkcolor(1);
    EXPECT_EQ(pc().graphics.palette[0], standardColor(1));
    EXPECT_EQ(pc().graphics.backgroundColor, 1);
    EXPECT_EQ(pc().graphics.pixel(0, 0), 0);
    EXPECT_EQ(pc().graphics.pixel(5, 5), 3);
    setbkcolor(16);
    setbkcolor(-1);
    EXPECT_EQ(pc().graphics.palette[0], standardColor(1));
    cleardevice();
    EXPECT_EQ(pc().graphics.pixel(5, 5), 0);
    EXPECT_EQ(pc().graphics.palette[0], standardColor(1));
}

// Each expected value equals the colour ANDed with the mode's colour count minus one. In
// four-colour CGA mode 0, 14 gives 2; in two-colour mode 4, 14 gives 0 and 15 gives 1; at VGA, 31
// gives 15, and -1 gives 15 through two's complement.
TEST_F(GraphicsTest, ColourNumbersAreMaskedToTheMode) {
    registerBoth();
    struct Case {
        int driver, mode, color, drawn;
    };
    const Case cases[] = {{CGA, 0, 14, 2}, {CGA, 0, 3, 3}, {CGA, 4, 14, 0}, {CGA, 4, 15, 1},
                          {VGA, 2, 14, 14}, {VGA, 2, 31, 15}, {EGA, 1, -1, 15}};
    for (const Case& c : cases) {
        ASSERT_EQ(open(c.driver, c.mode), grOk);
        setcolor(c.color);
        EXPECT_EQ(getcolor(), c.drawn) << c.color;
        // A zero-length line draws its one point, which must take the same masked colour as
        // putpixel.
        line(1, 1, 1, 1);
        putpixel(2, 2, c.color);
        EXPECT_EQ(pc().graphics.pixel(1, 1), c.drawn);
        EXPECT_EQ(pc().graphics.pixel(2, 2), c.drawn);
    }
}

// closegraph sends "off" and clears the text screen to grey blanks (attribute 0x07) with cursor
// shape 0x0607. The window, text attribute and cursor position stay as they were. "menu" sat at
// window column 3, row 4, which is absolute column 10+3-1 = 12 and row 5+4-1 = 8. After four
// characters the cursor is at window column 7.
TEST_F(GraphicsTest, LeavingGraphicsSetsTextModeButKeepsTheConsolesState) {
    window(10, 5, 40, 20);
    textattr(0x1E);
    gotoxy(3, 4);
    cputs("menu");
    setCursorShape(hiddenCursorShape);
    registerBoth();
    ASSERT_EQ(open(VGA, 2), grOk);
    closegraph();
    const TextScreen& t = pc().text;
    EXPECT_FALSE(pc().graphics.active);
    EXPECT_EQ(host.events.back(), "off");
    EXPECT_EQ(t.at(12, 8).ch, ' ');
    EXPECT_EQ(t.at(12, 8).attr, 0x07);
    EXPECT_EQ(t.cursorShape, 0x0607);
    EXPECT_EQ((std::vector{t.winLeft, t.winTop, t.winRight, t.winBottom}), (std::vector{10, 5, 40, 20}));
    EXPECT_EQ(t.attribute, 0x1E);
    EXPECT_EQ(wherex(), 7);
    EXPECT_EQ(wherey(), 4);

    // Once text mode is back, neither call touches the screen again.
    cputs("kept");
    // "kept" begins at window column 7, which is absolute column 16 on row 8, checked below.
    const std::size_t events = host.events.size();
    // With graphics already off, restorecrtmode and closegraph neither clear the screen nor notify
    // the host.
    restorecrtmode();
    closegraph();
    EXPECT_EQ(t.at(16, 8).ch, 'k');
    EXPECT_EQ(host.events.size(), events);

    // After a real session, restorecrtmode leaves graphics just as closegraph does: text screen
    // cleared and "off" sent.
    ASSERT_EQ(open(EGA, 1), grOk);
    restorecrtmode();
    EXPECT_FALSE(pc().graphics.active);
    EXPECT_EQ(t.at(16, 8).ch, ' ');
    EXPECT_EQ(host.events.back(), "off");
}

// Before any initgraph, drawing and colour calls leave the framebuffer empty and graphics
// inactive.
TEST_F(GraphicsTest, DrawingWithoutGraphicsDoesNothing) {
    putpixel(0, 0, 1);
    line(0, 0, 100, 100);
    cleardevice();
    setcolor(3);
    setbkcolor(4);
    EXPECT_FALSE(pc().graphics.active);
    EXPECT_TRUE(pc().graphics.pixels.empty());
}

// Points left of, above, right of or below the 320 x 200 screen, however far, are dropped. Only
// (319, 199), the last byte, is set.
TEST_F(GraphicsTest, PixelsOffTheScreenAreClipped) {
    registerBoth();
    ASSERT_EQ(open(CGA, 0), grOk);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {320, 0}, {0, 200}, {100000, -100000}}) putpixel(x, y, 3);
    putpixel(319, 199, 1);
    std::vector<std::uint8_t> expected(320 * 200, 0);
    expected.back() = 1;
    EXPECT_EQ(pc().graphics.pixels, expected);
}

}  // namespace

// The strings kept beside the pixels: a string drawn over goes when the new one's box
// holds all of its box, clearing forgets them all, and there are never more than the limit.
TEST_F(GraphicsTest, StringsStandUntilClearedOrDrawnOver) {
    // Builds a GraphicsText whose other fields are fixed, so equality depends only on the box and
    // the string.
    const auto text = [](int x, int y, int w, int h, const char* s) {
        return GraphicsText{x, y, w, h, "LITT", {2, 1, 2, 1}, 3, s};
    };
    // Lists the kept strings in their stored order, oldest first.
    auto strings = [] {
        std::vector<std::string> out;
        for (const GraphicsText& t : pc().graphics.texts) out.push_back(t.text);
        return out;
    };
    recordGraphicsText(text(0, 0, 10, 10, "off"));   // no graphics yet: nothing kept
    registerBoth();
    ASSERT_EQ(open(VGA, 2), grOk);
    EXPECT_TRUE(pc().graphics.texts.empty());

    recordGraphicsText(text(155, 456, 20, 18, "h"));
    recordGraphicsText(text(2, 456, 140, 18, "Type word(s):"));
    recordGraphicsText(text(155, 456, 40, 18, "he"));     // the line grown: "h" is drawn over
    recordGraphicsText(text(150, 450, 10, 30, "tall"));   // overlaps "he" without holding it
    // An identical box holds the earlier one, so the earlier copy goes and the new one is appended
    // at the end.
    recordGraphicsText(text(2, 456, 140, 18, "Type word(s):"));   // the same again: one left
    // "h" went when "he" covered its box, and "tall" only overlaps "he", so both stay. The first
    // "Type word(s):" went to its repeat, which is now last.
    EXPECT_EQ(strings(), (std::vector<std::string>{"he", "tall", "Type word(s):"}));
    EXPECT_EQ(pc().graphics.texts.back(), text(2, 456, 140, 18, "Type word(s):"));

    cleardevice();
    EXPECT_TRUE(pc().graphics.texts.empty());

    // Each string sits 3 pixels right of the last and is 2 wide, so no box holds another; one past
    // the limit forces the oldest, "0", out.
    for (std::size_t i = 0; i <= kGraphicsTextLimit; ++i)
        recordGraphicsText(text(static_cast<int>(i) * 3, 0, 2, 2, std::to_string(i).c_str()));
    EXPECT_EQ(pc().graphics.texts.size(), kGraphicsTextLimit);
    EXPECT_EQ(pc().graphics.texts.front().text, "1");   // the first one drawn went

    // Closing and opening again starts a session with no strings.
    closegraph();
    ASSERT_EQ(open(VGA, 2), grOk);
    EXPECT_TRUE(pc().graphics.texts.empty());
}
