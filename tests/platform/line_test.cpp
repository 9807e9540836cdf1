/*
 * Checks platform::line in 640 x 350 mode against referenceLine, a Bresenham line that steps
 * through every point in 64-bit arithmetic and keeps the on-screen ones. The cases use fixed,
 * random and far-off endpoints, so any clipping line does must pick the very pixels the full walk
 * would. The last test uses INT32 extremes, where stepping through every point would not finish;
 * there it only spot-checks pixels.
 */
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/graphics.h"
#include "test_host.h"

namespace {

using namespace platform;

// The unclipped line: Bresenham stepping along the major axis with an error term,
// every point computed and kept only if it lies on a width x height screen.
std::vector<std::uint8_t> referenceLine(int x1, int y1, int x2, int y2, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height, 0);
    // Differences are taken in 64 bits so that neither the subtraction nor the doubled error terms
    // can overflow for any int endpoints.
    const std::int64_t dx = std::llabs(std::int64_t(x2) - x1), dy = std::llabs(std::int64_t(y2) - y1);
    const int sx = x2 < x1 ? -1 : 1, sy = y2 < y1 ? -1 : 1;
    // When dx equals dy the line steps along x; the minor axis then moves on every step.
    const bool xMajor = dx >= dy;
    const std::int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    std::int64_t x = x1, y = y1, error = major - 1;  // 2*i*minor + major - 1 - 2*major*offset
    for (std::int64_t i = 0; i <= major; ++i) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<std::size_t>(y * width + x)] = 1;
        if (xMajor) x += sx; else y += sy;
        error += 2 * minor;
        // Worked through for (10,10) to (14,12): dx=4, dy=2, error starts at 3. The error then
        // runs 7, 11 (so minus 8, leaving 3, and y becomes 11), 7, 11 (leaving 3, y becomes 12).
        // That plots (10,10), (11,10), (12,11), (13,11), (14,12), the points the first test
        // expects.
        if (error >= 2 * major) {
            error -= 2 * major;
            if (xMajor) y += sy; else x += sx;
        }
    }
    return pixels;
}

class LineTest : public platform_test::PlatformTest {
protected:
    // Opens VGA mode 1 with colour 1, so framebuffer bytes compare directly with the reference's
    // 0s and 1s.
    void SetUp() override {
        PlatformTest::SetUp();
        registerDriverImage(DriverImage::EgaVga);
        int d = VGA, m = 1;  // 640 x 350
        initgraph(&d, &m, "");
        ASSERT_EQ(graphresult(), grOk);
        setcolor(1);
    }
    void expectLikeReference(int x1, int y1, int x2, int y2) {
        // Clearing first ensures that only this line's pixels are compared.
        cleardevice();
        line(x1, y1, x2, y2);
        const auto expected = referenceLine(x1, y1, x2, y2, 640, 350);
        ASSERT_EQ(pc().graphics.pixels, expected) << "line " << x1 << "," << y1 << " to " << x2 << "," << y2;
    }
};

TEST_F(LineTest, DrawsBothEndPointsAndTheBresenhamPixelsInBetween) {
    line(10, 10, 14, 12);
    const std::pair<int, int> expected[] = {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}};
    int count = 0;
    for (std::uint8_t p : pc().graphics.pixels) count += p;
    EXPECT_EQ(count, 5);
    for (auto [x, y] : expected) EXPECT_EQ(pc().graphics.pixel(x, y), 1) << x << "," << y;
}

TEST_F(LineTest, MatchesTheUnclippedLineInEveryDirection) {
    const int cases[][4] = {
        {5, 5, 5, 5},       {0, 0, 639, 349},   {639, 349, 0, 0},   {0, 349, 639, 0},  {100, 7, 20, 300},
        {3, 200, 600, 200}, {300, 0, 300, 349}, {10, 10, 11, 300},  {600, 5, 0, 6},    {-50, -50, 700, 400},
        {-65535, 175, 65535, 175}, {320, -65535, 320, 65535}, {-65535, -65535, 65535, 65535},
        {65535, -65535, -65535, 65535}, {-65535, 100, 65535, 101}, {-40000, 65535, 900, -20},
        {1000, 1000, 2000, 3000}, {-1, -1, -100, -7}, {-3, 400, 700, 349}, {320, 175, 65535, -65000},
    };
    for (const auto& c : cases) expectLikeReference(c[0], c[1], c[2], c[3]);
}

TEST_F(LineTest, MatchesTheUnclippedLineForScatteredEndPoints) {
    // A fixed seed makes any failing endpoint set repeat on every run.
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> far(-70000, 70000), near(-200, 900);
    for (int i = 0; i < 150; ++i) {
        // Every third line takes far endpoints, mostly well off screen, while the rest stay near
        // it.
        auto pick = [&] { return i % 3 == 0 ? far(random) : near(random); };
        const int x1 = pick(), y1 = pick(), x2 = pick(), y2 = pick();
        expectLikeReference(x1, y1, x2, y2);
        // ASSERT_EQ inside the helper only returns from the helper, so the loop has to stop itself
        // after the first mismatch.
        if (HasFatalFailure()) return;
    }
}

TEST_F(LineTest, ExtremeEndPointsAreClippedWithoutSteppingThroughThem) {
    // Stepping through four billion off-screen points would not finish; clipping does.
    line(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    line(INT32_MIN, 175, INT32_MAX, 175);
    EXPECT_EQ(pc().graphics.pixel(0, 175), 1);
    EXPECT_EQ(pc().graphics.pixel(639, 175), 1);
    // The diagonal crosses (0, 0) and runs through the screen's top-left square.
    EXPECT_EQ(pc().graphics.pixel(0, 0), 1);
    // The diagonal has y equal to x, so it passes through (349, 349), the lower corner of the
    // square.
    EXPECT_EQ(pc().graphics.pixel(349, 349), 1);
}

}  // namespace
