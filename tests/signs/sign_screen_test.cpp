// The sign screen: layout by adapter, entering graphics, the fatal paths, and the two
// text styles, run through the headless host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "fonts/builtin_fonts.h"
#include "fonts/text_drawing.h"
#include "frontends/headless/scripted_run.h"
#include "platform/graphics.h"
#include "platform/screen_model.h"
#include "settings/settings.h"
#include "signs/sign_screen.h"

namespace {

using signs::openSignScreen;

// Starts as an inverted box (left and top far right and below, right and bottom at -1), so the
// first lit pixel sets all four edges at once; while right is still -1 no pixel was lit, which is
// what empty() tests.
struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    bool operator==(const Box&) const = default;
};

// Scans the whole screen and counts any non-zero colour index as lit, so a freshly cleared screen
// gives an empty box and any drawn stroke widens it to its extreme pixels.
Box litBox(const platform::GraphicsScreen& g) {
    Box b;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.pixel(x, y) != 0) {
                b.left = std::min(b.left, x); b.right = std::max(b.right, x);
                b.top = std::min(b.top, y); b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// Every test starts from built-in fonts, fresh sign state, no font image source and default
// settings; TearDown clears the source again so a refusing source set by one case cannot reach the
// next test.
class SignScreen : public ::testing::Test {
protected:
    void SetUp() override {
        fonts::resetFonts();
        signs::resetSigns();
        signs::setFontImageSource(nullptr);
        config::setDefaultSettings();
    }
    void TearDown() override { signs::setFontImageSource(nullptr); }

    // Driver and mode are written into the settings inside the scripted body, just before
    // openSignScreen, so the layout is chosen from them; adapter is the simulated hardware. The
    // status stays 0 unless opening ends the program, in which case body never runs.
    headless::RunResult run(int adapter, int driver, int mode, const std::function<void()>& body = {}) {
        headless::Options options;
        options.adapter = adapter;
        return headless::runScripted(options, [&](platform::Host&) {
            config::settings().graphDriver = static_cast<std::int16_t>(driver);
            config::settings().graphMode = static_cast<std::int16_t>(mode);
            openSignScreen();
            if (body) body();
            return 0;
        });
    }
};

TEST_F(SignScreen, LayoutAndGraphicsByAdapter) {
    struct Case { int driver, mode, width, height; signs::SignLayout layout; };
    // Each layout is handX, handY, promptY, echoX; handX is half the screen width, 640 giving 320
    // and 320 giving 160.
    const Case cases[] = {
        {3, 1, 640, 350, {320, 165, 340, 575}},
        {9, 2, 640, 480, {320, 230, 470, 575}},
        {1, 0, 320, 200, {160, 90, 180, 285}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("driver " + std::to_string(c.driver));
        // Colour 3 and background 1 exist in every mode, so getcolor can be checked as 3 and, off
        // CGA, palette entry 0 must equal entry 1, the background.
        config::settings().handColor = 3;   // a colour every mode has
        config::settings().handBackground = 1;
        const auto result = run(9, c.driver, c.mode);
        ASSERT_EQ(result.status, 0);
        const auto& l = signs::signLayout();
        EXPECT_EQ(l.handX, c.layout.handX);
        EXPECT_EQ(l.handY, c.layout.handY);
        EXPECT_EQ(l.promptY, c.layout.promptY);
        EXPECT_EQ(l.echoX, c.layout.echoX);
        EXPECT_EQ(signs::handFont(), 3);
        EXPECT_EQ(signs::promptFont(), 2);

        // The last snapshot follows openSignScreen with nothing drawn, so the screen must have no
        // lit pixel.
        const auto& g = result.snapshots.back().model.graphics;
        ASSERT_TRUE(g.active);
        EXPECT_EQ(g.width, c.width);
        EXPECT_EQ(g.height, c.height);
        EXPECT_TRUE(litBox(g).empty());
        EXPECT_EQ(platform::getcolor(), 3);
        if (c.driver != 1) {
            EXPECT_EQ(g.palette[0], g.palette[1]) << "colour 0 shows the background, blue";
        }
    }
}

// Closing graphics and opening again must not hand out new font numbers; the hand font stays 3 and
// the prompt font 2.
TEST_F(SignScreen, OpeningAgainGivesTheSameFontNumbers) {
    const auto result = run(9, 9, 2, [] {
        platform::closegraph();
        openSignScreen();
    });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(signs::handFont(), 3);
    EXPECT_EQ(signs::promptFont(), 2);
}

// With driver 0 the adapter is detected (EGA here) and 3/1 is written back, yet handX is 160: the
// layout was taken from driver 0 before detection, the same CGA layout an unknown driver gets.
TEST_F(SignScreen, DetectedAdapterIsWrittenBackIntoTheSettings) {
    const auto result = run(3, 0, 0);
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(config::settings().graphDriver, 3);
    EXPECT_EQ(config::settings().graphMode, 1);
    // the layout was chosen from the field before initgraph filled it in
    EXPECT_EQ(signs::signLayout().handX, 160);
}

// The buffer is static so the returned span stays valid after the call; the tests expect the font
// check to refuse it.
std::span<const std::uint8_t> refused() {
    static const std::vector<std::uint8_t> notAFont(200, 0);
    return notAFont;
}
signs::FontImages handSignRefused() { return {refused(), fonts::promptFontImage()}; }
signs::FontImages promptRefused() { return {fonts::handSignFontImage(), refused()}; }
signs::FontImages bothRefused() { return {refused(), refused()}; }

TEST_F(SignScreen, FatalFailuresEndTheProgramWithAMessage) {
    struct Case {
        const char* name;
        signs::FontImageSource source;
        int adapter, driver, mode;
        int row;
        std::string text;
    };
    // row is the text row where the message starts: 3 for a refused font, 4 for a graphics error,
    // with rows 1 and 2 left blank.
    const Case cases[] = {
        {"hand-sign font refused", handSignRefused, 9, 9, 2, 3, "Error registering font: MYFONT"},
        {"both refused: the prompt font is not tried", bothRefused, 9, 9, 2, 3, "Error registering font: MYFONT"},
        {"prompt font refused", promptRefused, 9, 9, 2, 3, "Error registering font: SMALL"},
        {"VGA mode on a CGA adapter", nullptr, 1, 9, 2, 4, "Graphics error: "},
        {"unknown driver: CGA layout, no such driver", nullptr, 9, 2, 0, 4, "Graphics error: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        signs::setFontImageSource(c.source);
        bool returned = false;
        const auto result = run(c.adapter, c.driver, c.mode, [&] { returned = true; });
        EXPECT_EQ(result.status, 1);
        EXPECT_FALSE(returned);
        const auto& snap = result.snapshots.back();
        EXPECT_FALSE(snap.model.graphics.active);
        EXPECT_EQ(snap.row(c.row).substr(0, c.text.size()), c.text);
        // A graphics error is reported after the layout was set, so handX already reflects the
        // requested driver: 320 for driver 9, 160 for driver 2.
        if (c.row == 4) {
            EXPECT_GT(snap.row(4).find_last_not_of(' '), c.text.size()) << "the library's message follows";
            EXPECT_EQ(signs::signLayout().handX, c.driver == 9 ? 320 : 160);
        }
        for (int r : {1, 2}) EXPECT_EQ(snap.row(r), std::string(80, ' '));
    }
}

TEST_F(SignScreen, SignStyleCentresAMagnifiedGlyph) {
    // where the A glyph's ink lies in grid units, read from the drawing at size 1
    for (int size : {1, 3, 12}) {
        SCOPED_TRACE("handSize " + std::to_string(size));
        config::settings().handSize = static_cast<std::int16_t>(size);
        Box box;
        const auto result = run(9, 9, 2, [&] {
            signs::useSignStyle();
            const auto& l = signs::signLayout();
            fonts::outtextxy(l.handX, l.handY, "A");
            box = litBox(platform::pc().graphics);
        });
        ASSERT_EQ(result.status, 0);
        ASSERT_FALSE(box.empty());
        // width 47: x0 = 320 - (47 * s / 2 - 1); height 40: y0 = 230 + 20 s
        const int x0 = 320 - (47 * size / 2 - 1), y0 = 230 + 20 * size;
        EXPECT_EQ((box.left - x0) % size, 0);
        EXPECT_EQ((y0 - box.bottom) % size, 0);
        EXPECT_EQ(box.bottom, y0) << "the fist stands on the origin line";
        // The A's ink spans grid columns 1 to 42 and its top lies 27 to 46 units above the base
        // line, so these bounds hold at every magnification.
        EXPECT_GE(box.left, x0 + size);
        EXPECT_LE(box.right, x0 + 42 * size);
        EXPECT_GE(box.top, y0 - 46 * size);
        EXPECT_LE(box.top, y0 - 27 * size);
    }
}

// On CGA the prompt font is drawn at scale 1 and elsewhere at scale 2, so the H is 7 pixels high
// on CGA and 14 on VGA, and its left edge may lie up to two scaled units right of echoX.
TEST_F(SignScreen, PromptStyleIsLeftAndBottomAlignedAndDoubledOffCga) {
    int heights[2] = {0, 0};
    int i = 0;
    for (int driver : {1, 9}) {
        Box box;
        const auto result = run(9, driver, driver == 1 ? 0 : 2, [&] {
            signs::usePromptStyle();
            const auto& l = signs::signLayout();
            fonts::outtextxy(l.echoX, l.promptY, "H");
            box = litBox(platform::pc().graphics);
        });
        ASSERT_EQ(result.status, 0);
        const auto& l = signs::signLayout();
        EXPECT_EQ(box.bottom, l.promptY) << "driver " << driver;
        EXPECT_GE(box.left, l.echoX);
        EXPECT_LE(box.left, l.echoX + 2 * (driver == 1 ? 1 : 2));
        heights[i++] = box.bottom - box.top;
    }
    EXPECT_EQ(heights[0], 7);
    EXPECT_EQ(heights[1], 14);
}

// Draws text in the sign style at size 1 and returns the lit pixels.
std::vector<std::uint8_t> signPixels(const char* text) {
    std::vector<std::uint8_t> out;
    headless::Options options;
    // Each call runs its own program on VGA at size 1, so one grid unit is one pixel and the 640
    // by 480 pixel vectors from different texts can be compared directly.
    headless::runScripted(options, [&](platform::Host&) {
        config::settings().graphDriver = 9;
        config::settings().graphMode = 2;
        config::settings().handSize = 1;
        openSignScreen();
        signs::useSignStyle();
        fonts::outtextxy(320, 230, text);
        out = platform::pc().graphics.pixels;
        return 0;
    });
    return out;
}

// Moves the picture dx pixels right, dropping columns that leave the 640-pixel width and filling
// the vacated ones with 0; the size matches signPixels.
std::vector<std::uint8_t> shifted(const std::vector<std::uint8_t>& px, int dx) {
    std::vector<std::uint8_t> out(px.size(), 0);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (x + dx >= 0 && x + dx < 640) out[y * 640 + x + dx] = px[y * 640 + x];
    return out;
}

TEST_F(SignScreen, BlankCodesInSignText) {
    const auto a = signPixels("A");
    const auto blank = signPixels("");
    ASSERT_NE(a, blank);
    // Alone, either code draws nothing, so the screen equals the one for empty text.
    EXPECT_EQ(signPixels("\x7f"), blank);
    EXPECT_EQ(signPixels("\xff"), blank);
    // 127 moves the pen 28 units without adding to the measured width; 255 does neither
    EXPECT_EQ(signPixels("\x7f" "A"), shifted(a, 28));
    // A trailing 127 neither draws nor changes the measured width, so the centred A stays where it
    // was.
    EXPECT_EQ(signPixels("A\x7f"), a);
    EXPECT_EQ(signPixels("\xff" "A"), a);
}

TEST_F(SignScreen, DigitsAndSymbolsAreTheSameForEitherHand) {
    for (const char* c : {"1", "!"}) {
        const char right[2] = {static_cast<char>(std::toupper(c[0])), 0};
        const char left[2] = {static_cast<char>(std::tolower(c[0])), 0};
        const auto drawn = signPixels(right);
        // The empty-text picture is the baseline that proves the digit or symbol has a glyph at
        // all.
        EXPECT_NE(drawn, signPixels("")) << c << " draws something";
        EXPECT_EQ(drawn, signPixels(left)) << c;
    }
    // while letters differ
    EXPECT_NE(signPixels("A"), signPixels("a"));
}

}  // namespace
