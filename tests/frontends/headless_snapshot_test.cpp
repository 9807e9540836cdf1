// Snapshots: the exact text form, the in-memory helpers, and the palette PNG of a
// graphics screen read back with libpng.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <string>

#include "frontends/headless/scripted_run.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "support/headless_test_support.h"

namespace {

using headless::Options;
using headless::runScripted;
using headless_test::parseSnapshot;
using headless_test::readFile;
using headless_test::readPng;
using platform::Host;

// The key is timed at 1500 ms, so the one read takes snapshot 0001 at time 0, and the end snapshot
// 0002 carries time 1500.
TEST(HeadlessSnapshotText, HasTheHeaderAndBothScreensOfTheModel) {
    headless_test::TempDir dir;
    Options options;
    options.keys = "at:1500 x";
    options.dumpDir = dir / "shots";   // made when missing
    const auto result = runScripted(options, [](Host&) {
        platform::textcolor(15);
        platform::textbackground(5);
        // The window is still the whole screen, so this writes cell 79,25 with attribute 0x5F (15
        // on 5).
        platform::gotoxy(79, 25);
        platform::putch(0xC9);                      // a frame corner on the last row
        // After cputs writes four characters from column 12, the cursor is at 16,6, which the
        // header reports; textattr changes only the current attribute, so the header says 1E.
        platform::window(10, 5, 70, 20);
        platform::gotoxy(3, 2);                     // screen column 12, row 6
        platform::cputs("Hi \x01");
        platform::textattr(0x1E);
        platform::setCursorShape(platform::hiddenCursorShape);
        platform::bioskey(0);
        return 0;
    });
    ASSERT_EQ(result.snapshots.size(), 2u);

    const std::string text = readFile(dir / "shots" / "0001.txt");
    EXPECT_EQ(text, result.snapshots[0].text);
    const auto shot = parseSnapshot(text);
    ASSERT_TRUE(shot.ok) << shot.problem;
    // The six header lines give the format version, mode, virtual time, cursor with its shape, the
    // window and the current attribute.
    EXPECT_EQ(shot.header, (std::vector<std::string>{"palmora-snapshot 1", "mode text", "time 0",
                                                     "cursor 16 6 hidden 2000", "window 10 5 70 20", "attr 1E"}));
    // rowText shows character 1 as '?', while rows keeps it as U+263A at zero-based row 5, column
    // 14.
    EXPECT_EQ(shot.rowText(6).substr(11, 4), "Hi ?");
    EXPECT_EQ(shot.rows[5][14], U'\u263A');           // code page 437 character 1
    EXPECT_EQ(shot.rows[24][78], U'\u2554');
    // Untouched cells, such as column 11 and column 80, keep the default 0x07.
    EXPECT_EQ(shot.attr(12, 6), 0x5F);
    EXPECT_EQ(shot.attr(79, 25), 0x5F);
    EXPECT_EQ(shot.attr(80, 25), 0x07);
    EXPECT_EQ(shot.attr(11, 6), 0x07);
    // Each cell takes two hex digits, so characters 20 to 29 cover columns 11 to 15: 07, then 5F
    // four times.
    EXPECT_EQ(shot.attributeRows[5].substr(20, 10), "075F5F5F5F");

    // The in-memory helpers read the same cells.
    const auto& first = result.snapshots[0];
    EXPECT_EQ(first.row(6), headless_test::splitLines(text)[7 + 5]);
    EXPECT_EQ(first.row(6).substr(11, 3), "Hi ");
    EXPECT_EQ(first.attr(12, 6), 0x5F);
    // Row 26 and column 81 lie outside the 80 x 25 screen, and the helpers throw.
    EXPECT_THROW(first.row(26), std::out_of_range);
    EXPECT_THROW(first.attr(81, 1), std::out_of_range);

    // The end snapshot carries the time the key arrived at; a text screen leaves no picture.
    EXPECT_EQ(parseSnapshot(readFile(dir / "shots" / "0002.txt")).header[2], "time 1500");
    EXPECT_EQ(result.snapshots[1].timeMs, 1500u);
    // In text mode no PNG is written, and no third snapshot exists.
    EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "0001.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "0003.txt"));
}

// Holds the driver image to register, the driver and mode for initgraph, the expected picture size
// and colour count, and the expected mode line of the header.
struct ModeCase {
    platform::DriverImage image;
    int driver, mode;
    unsigned width, height;
    int colors;
    const char* modeLine;
};

// A case prints as its mode, so that its test's name reads the same in every run.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << "driver " << c.driver << " mode " << c.mode << ' ' << c.width << 'x' << c.height;
}

class HeadlessSnapshotPng : public testing::TestWithParam<ModeCase> {};

// Snapshot 0001 is taken at the key read, in graphics mode, with a PNG. After closegraph the end
// snapshot 0002 is text only.
TEST_P(HeadlessSnapshotPng, HoldsColourNumbersAndTheModelsPalette) {
    const ModeCase& c = GetParam();
    headless_test::TempDir dir;
    Options options;
    options.keys = "Enter";
    options.dumpDir = dir.path();
    const auto result = runScripted(options, [&](Host&) {
        int driver = c.driver, mode = c.mode;
        platform::registerDriverImage(c.image);
        platform::initgraph(&driver, &mode, "");
        platform::setbkcolor(1);                    // what colour 0 shows, not the pixels
        platform::putpixel(0, 0, 1);
        // Sets the bottom-right corner and 5,7 to the highest colour number, 3 on CGA mode 0.
        platform::putpixel(static_cast<int>(c.width) - 1, static_cast<int>(c.height) - 1, c.colors - 1);
        platform::putpixel(5, 7, c.colors - 1);
        platform::bioskey(0);
        platform::closegraph();
        return 0;
    });
    ASSERT_EQ(result.status, 0);
    ASSERT_EQ(result.snapshots.size(), 2u);
    // The model's graphics screen at the first snapshot is what the PNG must match, pixel for
    // pixel and palette entry for entry.
    const platform::GraphicsScreen& g = result.snapshots[0].model.graphics;
    ASSERT_TRUE(g.active);
    EXPECT_EQ(parseSnapshot(result.snapshots[0].text).header[1], c.modeLine);

    const auto png = readPng(dir / "0001.png");
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.width, c.width);
    EXPECT_EQ(png.height, c.height);
    EXPECT_EQ(png.bitDepth, 8);
    // Colour type 3 is an indexed PNG; at bit depth 8 each pixel is one colour number.
    EXPECT_EQ(png.colorType, 3);   // palette
    ASSERT_EQ(png.paletteRgb.size(), static_cast<std::size_t>(c.colors) * 3);
    for (int i = 0; i < c.colors; ++i) {
        EXPECT_EQ(png.paletteRgb[i * 3], g.palette[i].r) << "entry " << i;
        EXPECT_EQ(png.paletteRgb[i * 3 + 1], g.palette[i].g) << "entry " << i;
        EXPECT_EQ(png.paletteRgb[i * 3 + 2], g.palette[i].b) << "entry " << i;
    }
    // setbkcolor(1) changed palette entry 0 to standard colour 1, but pixel values stay 0, as
    // pixels[1] shows.
    EXPECT_EQ((platform::Rgb{png.paletteRgb[0], png.paletteRgb[1], png.paletteRgb[2]}), platform::standardColor(1));
    // Pixels are stored row by row, so x,y is at y * width + x; 5,7 is at 7 * width + 5.
    ASSERT_EQ(png.pixels.size(), std::size_t{c.width} * c.height);
    EXPECT_EQ(png.pixels, g.pixels);
    EXPECT_EQ(png.pixels[0], 1);
    EXPECT_EQ(png.pixels[7 * c.width + 5], c.colors - 1);
    EXPECT_EQ(png.pixels.back(), c.colors - 1);
    EXPECT_EQ(png.pixels[1], 0);

    // Back in text mode the end snapshot has no picture.
    EXPECT_TRUE(std::filesystem::exists(dir / "0002.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "0002.png"));
}

// The mode line reads "mode graphics <driver> <mode> <width>x<height>", with CGA at 4 and 2
// colours and EGA and VGA at 16.
INSTANTIATE_TEST_SUITE_P(
    Modes, HeadlessSnapshotPng,
    testing::Values(ModeCase{platform::DriverImage::Cga, platform::CGA, 0, 320, 200, 4, "mode graphics 1 0 320x200"},
                    ModeCase{platform::DriverImage::Cga, platform::CGA, 4, 640, 200, 2, "mode graphics 1 4 640x200"},
                    ModeCase{platform::DriverImage::EgaVga, platform::EGA, 1, 640, 350, 16, "mode graphics 3 1 640x350"},
                    ModeCase{platform::DriverImage::EgaVga, platform::VGA, 2, 640, 480, 16, "mode graphics 9 2 640x480"}));

// The program reads no key, so the only snapshot is 0001, a text screen. The old 0001.png must go
// so that it is not taken for this run's picture.
TEST(HeadlessSnapshotPng, AStalePictureUnderTheSameNumberIsRemoved) {
    headless_test::TempDir dir;
    headless_test::writeFile(dir / "0001.png", "left by an earlier run");
    Options options;
    options.dumpDir = dir.path();
    runScripted(options, [](Host&) { return 0; });
    EXPECT_TRUE(std::filesystem::exists(dir / "0001.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "0001.png"));
}

}  // namespace
