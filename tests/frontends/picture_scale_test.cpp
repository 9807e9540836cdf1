// Fitting the screen's pictures into an area and scaling them there: the rectangle and
// the filter for areas from 1 x 1 to 3840 x 2160, the filters' pixels, strokes of text
// and of a sign kept whole below and between whole steps, and the scaler that redoes
// only what changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "settings/settings.h"
#include "fonts/text_drawing.h"
#include "frontends/headless/scripted_run.h"
#include "frontends/picture_checks.h"
#include "frontends/picture/picture_fit.h"
#include "frontends/picture/picture_scale.h"
#include "frontends/picture/screen_picture.h"
#include "platform/console.h"
#include "platform/screen_model.h"
#include "signs/sign_screen.h"

namespace picture {
namespace {

std::string describe(const Fit& fit) {
    const char* names[] = {"Nearest", "Sharp", "Area"};
    return std::to_string(fit.dest.x) + "," + std::to_string(fit.dest.y) + " " + std::to_string(fit.dest.width) +
           "x" + std::to_string(fit.dest.height) + " " + names[static_cast<int>(fit.filter)] + " " +
           std::to_string(fit.stepX) + "x" + std::to_string(fit.stepY);
}

TEST(PictureFit, EveryPictureFillsOneRectangleWithWholeStepsWhereTheyFillMostOfIt) {
    struct Case {
        int areaW, areaH;
        Rect rect;
        Filter vga, text;   // 640 x 480 and 640 x 400 in it
    };
    using enum Filter;
    const Case cases[] = {
        {1, 1, {0, 0, 1, 1}, Area, Area},
        {1, 500, {0, 249, 1, 1}, Area, Area},
        {320, 240, {0, 0, 320, 240}, Area, Area},
        {390, 844, {0, 276, 390, 292}, Area, Area},          // a phone's page, portrait
        {780, 437, {99, 0, 582, 437}, Area, Area},           // no whole step fits
        {639, 480, {0, 0, 639, 479}, Area, Area},
        {640, 480, {0, 0, 640, 480}, Nearest, Sharp},        // text: 1 x 1.2
        {700, 500, {30, 10, 640, 480}, Nearest, Sharp},      // 92 % of 666 x 500
        {700, 5000, {0, 2237, 700, 525}, Sharp, Sharp},      // 84 %: too little
        {800, 600, {0, 0, 800, 600}, Sharp, Sharp},
        {1024, 768, {0, 0, 1024, 768}, Sharp, Sharp},
        {1366, 657, {245, 0, 876, 657}, Sharp, Sharp},       // a laptop's page
        {1280, 960, {0, 0, 1280, 960}, Nearest, Sharp},
        {1400, 1000, {60, 20, 1280, 960}, Nearest, Sharp},
        {1920, 970, {320, 5, 1280, 960}, Nearest, Sharp},    // 98 % of 1293 x 970
        {1920, 938, {335, 0, 1250, 938}, Sharp, Sharp},      // 1280 x 960 does not fit
        {1920, 1080, {240, 0, 1440, 1080}, Sharp, Sharp},    // 79 %
        {1600, 1200, {0, 0, 1600, 1200}, Sharp, Sharp},
        {2560, 1440, {320, 0, 1920, 1440}, Nearest, Sharp},
        {3840, 2160, {480, 0, 2880, 2160}, Sharp, Sharp},
        {3300, 2500, {50, 50, 3200, 2400}, Nearest, Nearest},  // text: 5 x 6
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fittedRect(c.areaW, c.areaH), c.rect) << c.areaW << "x" << c.areaH;
        EXPECT_EQ(fitScreen(c.areaW, c.areaH, 640, 480).filter, c.vga) << c.areaW << "x" << c.areaH;
        EXPECT_EQ(fitScreen(c.areaW, c.areaH, 640, 400).filter, c.text) << c.areaW << "x" << c.areaH;
        for (const auto& [w, h] : {std::pair{640, 480}, {640, 400}, {640, 350}, {640, 200}, {320, 200}})
            EXPECT_EQ(fitScreen(c.areaW, c.areaH, w, h).dest, c.rect) << w << "x" << h;
    }
    // Whole steps of the other modes: 320 x 200 gets 5 x 6 in 1600 x 1200.
    EXPECT_EQ(fitScreen(1600, 1200, 320, 200), (Fit{{0, 0, 1600, 1200}, 5, 6, Filter::Nearest}));
    EXPECT_EQ(fitScreen(1280, 960, 640, 480), (Fit{{0, 0, 1280, 960}, 2, 2, Filter::Nearest}));
    EXPECT_EQ(fitScreen(1280, 960, 320, 200).filter, Filter::Sharp);   // 4 x 4.8
    EXPECT_EQ(fitScreen(500, 375, 640, 200).filter, Filter::Area);     // narrower, taller

    // Nothing to fit.
    EXPECT_EQ(fitScreen(0, 0, 640, 400), Fit{});
    EXPECT_EQ(fitScreen(-5, 100, 640, 400), Fit{});
    EXPECT_EQ(fitScreen(640, 400, 0, 0), Fit{});
    const Fit huge = fitScreen(1 << 30, 1 << 30, 640, 480);
    EXPECT_EQ(huge.filter, Filter::Nearest);
    EXPECT_EQ(huge.dest.width, huge.stepX * 640);
}

TEST(PictureFit, AreasFromOneByOneTo3840x2160GetACentredFourToThreeRectangleAndTheRightFilter) {
    for (int w = 1; w <= 3840; w += 7)
        for (int h = 1; h <= 2160; h += 5) {
            const Rect r = fittedRect(w, h);
            const std::string at = std::to_string(w) + "x" + std::to_string(h);
            ASSERT_GE(r.width, 1) << at;
            ASSERT_GE(r.height, 1) << at;
            ASSERT_LE(r.x + r.width, w) << at;
            ASSERT_LE(r.y + r.height, h) << at;
            ASSERT_LE(std::abs((w - r.width) - 2 * r.x), 1) << at;
            ASSERT_LE(std::abs((h - r.height) - 2 * r.y), 1) << at;
            // 4:3 to the pixel, unless the area is less than 4 x 3.
            if (w >= 4 && h >= 3) {
                ASSERT_LE(std::abs(3 * r.width - 4 * r.height), 4) << at;
            }
            // No larger 4:3 rectangle fits the area; whole steps fill at least 85 % of it.
            const double largest = std::min<double>(w, h * 4.0 / 3) * std::min<double>(h, w * 3.0 / 4);
            ASSERT_GE(static_cast<double>(r.width) * r.height, 0.85 * largest - 2.0 * (w + h)) << at;
            for (const auto& [pw, ph] : {std::pair{640, 480}, {640, 400}, {320, 200}}) {
                const Fit fit = fitScreen(w, h, pw, ph);
                const bool whole = r.width % pw == 0 && r.height % ph == 0;
                const Filter expected = whole                                  ? Filter::Nearest
                                        : r.width >= pw && r.height >= ph ? Filter::Sharp
                                                                          : Filter::Area;
                ASSERT_EQ(fit.filter, expected) << at << " " << describe(fit);
                ASSERT_EQ(fit.stepX, whole ? r.width / pw : 0) << at;
                ASSERT_EQ(fit.stepY, whole ? r.height / ph : 0) << at;
            }
        }
}

Image imageOf(int width, int height, const std::vector<std::uint8_t>& greys) {
    Image image;
    image.resize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t v = greys[static_cast<std::size_t>(y * width + x)];
            image.set(x, y, {v, v, v});
        }
    return image;
}

std::vector<int> greysOf(const Image& image) {
    std::vector<int> out;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) out.push_back(image.at(x, y).r);
    return out;
}

TEST(PictureScale, EachFilterGivesItsPixels) {
    struct Case {
        const char* name;
        int srcW, srcH;
        std::vector<std::uint8_t> source;
        int width, height;
        Filter filter;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"whole steps are blocks", 2, 1, {0, 200}, 4, 2, Filter::Nearest, {0, 0, 200, 200, 0, 0, 200, 200}},
        {"nearest takes the pixel under the centre", 3, 1, {10, 20, 30}, 2, 1, Filter::Nearest, {10, 30}},
        // 1.5 steps: up to 2 x, then down by 3/4: the edge between two pixels is blended
        // in one output pixel, the rest are the pixels themselves.
        {"sharp blends only an edge", 2, 1, {0, 200}, 3, 1, Filter::Sharp, {0, 100, 200}},
        {"sharp at whole steps is nearest", 2, 1, {0, 200}, 6, 1, Filter::Sharp, {0, 0, 0, 200, 200, 200}},
        {"sharp in both directions", 2, 2, {0, 0, 0, 200}, 3, 3, Filter::Sharp, {0, 0, 0, 0, 50, 100, 0, 100, 200}},
        {"area averages what it covers", 4, 1, {0, 100, 200, 40}, 2, 1, Filter::Area, {50, 120}},
        {"area by the share covered", 3, 1, {0, 90, 240}, 2, 1, Filter::Area, {30, 190}},
        {"area keeps a thin line", 5, 1, {0, 0, 255, 0, 0}, 3, 1, Filter::Area, {0, 153, 0}},
        {"everything into one pixel", 2, 2, {0, 100, 200, 100}, 1, 1, Filter::Area, {100}},
    };
    for (const Case& c : cases) {
        Image out;
        scalePicture(imageOf(c.srcW, c.srcH, c.source), c.width, c.height, c.filter, out);
        ASSERT_EQ(out.width, c.width) << c.name;
        ASSERT_EQ(out.height, c.height) << c.name;
        EXPECT_EQ(greysOf(out), c.expected) << c.name;
        for (std::size_t i = 3; i < out.rgba.size(); i += 4) ASSERT_EQ(out.rgba[i], 255) << c.name;
    }
}

// ---- strokes

// The text screen with the main menu's title on its first row, grey on black.
Image textRow() {
    platform::PcModel model;
    for (auto& cell : model.text.cells) cell = {' ', 0x07};
    const std::string text = " Letters  Words  Textfile  Quiz    P A L M O R A   Dictionary  Setup  Exit";
    for (std::size_t i = 0; i < text.size(); ++i)
        model.text.at(static_cast<int>(i) + 1, 1) = {static_cast<std::uint8_t>(text[i]), 0x07};
    model.text.cursorShape = 0x2000;
    Image screen;
    render(model, screen, false);
    return screen;
}

// The VGA sign screen with the sign of B, yellow on blue, and nothing else.
Image signPicture() {
    fonts::resetFonts();
    signs::resetSigns();
    signs::setFontImageSource(nullptr);
    headless::Options options;
    options.keys = "Enter";
    const auto result = headless::runScripted(options, [](platform::Host&) {
        config::setDefaultSettings();
        config::settings().graphDriver = 9;
        config::settings().graphMode = 2;
        config::settings().handColor = 14;
        config::settings().handBackground = 1;
        signs::openSignScreen();
        signs::useSignStyle();
        fonts::outtextxy(signs::signLayout().handX, signs::signLayout().handY, "B");
        platform::bioskey(0);
        return 0;
    });
    Image image;
    if (!result.snapshots.empty()) render(result.snapshots.front().model, image, false);
    return image;
}

TEST(PictureScale, StrokesOfTextAndOfASignStayWholeBelowAndBetweenWholeSteps) {
    const platform::Rgb black = platform::standardColor(0), grey = platform::standardColor(7),
                        blue = platform::standardColor(1), yellow = platform::standardColor(14);
    struct Source {
        const char* name;
        Image image;
        platform::Rgb background, ink;
    };
    const Source sources[] = {{"text row", textRow(), black, grey}, {"sign", signPicture(), blue, yellow}};
    for (const Source& s : sources) {
        ASSERT_EQ(s.image.width, 640) << s.name;
        // At 1.5 steps every pixel keeps an output pixel of its own (the edges between
        // are blended); at 0.6 a one-pixel line covers 0.6 of an output pixel, or 0.3 of
        // two, and its ends and corners less: a fifth of the way to the ink shows it.
        for (const auto& [steps, seen] : {std::pair{0.6, 0.2}, {1.5, 0.5}}) {
            const int width = static_cast<int>(s.image.width * steps),
                      height = static_cast<int>(s.image.height * steps);
            const Fit fit = filterFor(s.image.width, s.image.height, width, height);
            EXPECT_EQ(fit.filter, steps < 1 ? Filter::Area : Filter::Sharp);
            Image out;
            scalePicture(s.image, width, height, fit.filter, out);
            EXPECT_EQ(picture_checks::brokenStrokes(s.image, out, picture_checks::twoColours(s.background, s.ink), seen), "") << s.name << " at " << steps;
            // Dropping pixels, as nearest-neighbour does below one step, loses strokes:
            // "Letters" reads "Lellers".
            if (steps < 1) {
                scalePicture(s.image, width, height, Filter::Nearest, out);
                EXPECT_NE(picture_checks::brokenStrokes(s.image, out, picture_checks::twoColours(s.background, s.ink), seen), "") << s.name;
            }
        }
    }
}

// ---- the scaler of a frontend

TEST(PictureScaler, AChangeRedoesOnlyTheRowsItTouchesAndGivesWhatAFreshScalingGives) {
    Image picture;
    picture.resize(64, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) picture.set(x, y, {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 6), 7});
    for (const Filter filter : {Filter::Nearest, Filter::Sharp, Filter::Area}) {
        const int width = filter == Filter::Area ? 37 : 128, height = filter == Filter::Area ? 23 : filter == Filter::Sharp ? 61 : 80;
        PictureScaler scaler;
        EXPECT_EQ(scaler.scale(picture, width, height, filter), (RowSpan{0, height}));
        EXPECT_TRUE(scaler.scale(picture, width, height, filter).empty());

        Image changed = picture;
        changed.set(10, 20, {255, 255, 255});
        const RowSpan rows = scaler.scale(changed, width, height, filter);
        EXPECT_FALSE(rows.empty());
        EXPECT_LE(rows.end - rows.first, height / 10 + 2);
        Image fresh;
        scalePicture(changed, width, height, filter, fresh);
        EXPECT_EQ(scaler.image().rgba, fresh.rgba);
        // The rows outside the span are what they were.
        Image before;
        scalePicture(picture, width, height, filter, before);
        for (int y = 0; y < height; ++y) {
            if (y >= rows.first && y < rows.end) continue;
            const std::size_t at = fresh.offset(0, y), end = fresh.offset(0, y + 1);
            ASSERT_TRUE(std::equal(fresh.rgba.begin() + at, fresh.rgba.begin() + end, before.rgba.begin() + at)) << y;
        }
        // Another size scales afresh.
        EXPECT_EQ(scaler.scale(changed, width + 1, height, filter), (RowSpan{0, height}));
    }
}

}  // namespace
}  // namespace picture
