// The picture of a graphics screen equals the headless runner's snapshot PNG, read
// back with libpng, pixel for pixel: the same framebuffer through the same palette.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "fonts/text_drawing.h"
#include "frontends/headless/scripted_run.h"
#include "frontends/picture/screen_picture.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "settings/settings.h"
#include "signs/sign_screen.h"
#include "support/headless_test_support.h"

namespace {

// One parameter of the test: the picture and the PNG must both be width x height, and draw runs
// inside the headless script before it waits for a key.
struct ScreenCase {
    const char* name;
    int width, height;
    std::function<void()> draw;   // enters a graphics mode and draws on it
};

// A case prints as its name, so that its test's name reads the same in every run.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

// A sign in the hand-sign font on the sign screen of the given adapter settings.
std::function<void()> signOn(int driver, int mode, int handColor, int handBackground) {
    // Captures the four numbers by value, so the case can run long after signOn returns; the
    // settings are all set before the sign screen is opened.
    return [=] {
        config::setDefaultSettings();
        config::settings().graphDriver = static_cast<std::int16_t>(driver);
        config::settings().graphMode = static_cast<std::int16_t>(mode);
        config::settings().handColor = static_cast<std::int16_t>(handColor);
        config::settings().handBackground = static_cast<std::int16_t>(handBackground);
        signs::openSignScreen();
        signs::useSignStyle();
        fonts::outtextxy(signs::signLayout().handX, signs::signLayout().handY, "B");
        // After the sign "B" in the sign style, "b" goes in the prompt style at the echo column on
        // the prompt row, so the screen holds two styles.
        signs::usePromptStyle();
        fonts::outtextxy(signs::signLayout().echoX, signs::signLayout().promptY, "b");
    };
}

class PictureOfSnapshot : public testing::TestWithParam<ScreenCase> {
protected:
    // Runs before each case, so fonts, signs and the font image source left by one case do not
    // carry into the next.
    void SetUp() override {
        fonts::resetFonts();
        signs::resetSigns();
        signs::setFontImageSource(nullptr);
    }
};

TEST_P(PictureOfSnapshot, EqualsTheSnapshotPngPixelForPixel) {
    const ScreenCase& c = GetParam();
    headless_test::TempDir dir;
    headless::Options options;
    // The Enter key answers the bioskey(0) wait in the script, so the run ends with status 0.
    options.keys = "Enter";
    options.dumpDir = dir.path();
    const auto result = headless::runScripted(options, [&](platform::Host&) {
        c.draw();
        platform::bioskey(0);
        return 0;
    });
    ASSERT_EQ(result.status, 0);
    ASSERT_FALSE(result.snapshots.empty());
    const platform::PcModel& model = result.snapshots[0].model;
    ASSERT_TRUE(model.graphics.active);

    // The run dumps its first snapshot into the temporary directory as 0001.png, the file that
    // matches snapshots[0].
    const auto png = headless_test::readPng(dir / "0001.png");
    ASSERT_TRUE(png.ok);
    ASSERT_EQ(png.width, static_cast<unsigned>(c.width));
    ASSERT_EQ(png.height, static_cast<unsigned>(c.height));

    picture::Image image;
    picture::render(model, image, true);
    ASSERT_EQ(image.width, c.width);
    ASSERT_EQ(image.height, c.height);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            // The PNG holds one palette index per pixel, row by row, c.width to a row.
            const std::size_t index = png.pixels[static_cast<std::size_t>(y) * c.width + x];
            // The three palette bytes read below must lie inside the palette, or the test stops
            // here.
            ASSERT_LT(index * 3 + 2, png.paletteRgb.size());
            const platform::Rgb expected{png.paletteRgb[index * 3], png.paletteRgb[index * 3 + 1],
                                         png.paletteRgb[index * 3 + 2]};
            ASSERT_EQ(image.at(x, y), expected) << "pixel " << x << "," << y;
            // Packs a colour into one number to count the distinct colours, e.g. {1, 2, 3} becomes
            // 0x010203.
            colours.insert(static_cast<std::uint32_t>(expected.r << 16 | expected.g << 8 | expected.b));
        }
    // The screen shows something: the background and the sign's colour at least.
    EXPECT_GE(colours.size(), 2u);
}

// Each case is named after its name field, so the test names stay the same from run to run.
INSTANTIATE_TEST_SUITE_P(
    Screens, PictureOfSnapshot,
    testing::Values(ScreenCase{"VgaSign", 640, 480, signOn(9, 2, 14, 1)},
                    ScreenCase{"EgaSign", 640, 350, signOn(3, 1, 12, 2)},
                    ScreenCase{"CgaSign", 320, 200, signOn(1, 0, 2, 0)},
                    ScreenCase{"CgaTwoColours", 640, 200,
                               [] {
                                   int driver = platform::CGA, mode = 4;
                                   platform::registerDriverImage(platform::DriverImage::Cga);
                                   platform::initgraph(&driver, &mode, "");
                                   // Both lines run corner to corner over the background colour,
                                   // so the picture has at least two colours.
                                   platform::setbkcolor(4);
                                   platform::line(0, 0, 639, 199);
                                   platform::line(10, 190, 600, 5);
                               }}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
