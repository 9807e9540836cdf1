#pragma once
// Shared set-up of the font tests: a fresh PC and font table in a temporary current
// directory, a VGA screen on demand, and fixture fonts compiled from source text.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>


#include "font_source.h"
#include "fonts/text_drawing.h"
#include "platform/graphics.h"
#include "platform/screen_model.h"
#include "platform/test_host.h"
#include "support/temp_dir.h"

namespace fonts_test {

inline std::vector<std::uint8_t> compileFont(std::string_view source) {
    return fontc::buildFontImage(fontc::parseFontSourceText(source, "fixture.font", "."));
}

// A font with the hand-sign font's metrics: A (width 47) has one vertical stroke at
// x = 10 from the origin line to y = 27; B (width 39) one at x = 1 up to y = 20; the
// blank code 1 moves 28 units. Every glyph ends with a move to (width, 0).
inline constexpr std::string_view kHandMetrics = R"(
font SANS
first 1
count 254
capital 40
descender 0
default 1
glyph 1 width 28
  move 28 0
end
glyph 'A' width 47
  move 10 0  draw 10 27  move 47 0
end
glyph 'B' width 39
  move 1 0  draw 1 20  move 39 0
end
glyph 'D' width 12
  move 5 -7  draw 5 7  move 12 0
end
)";

inline void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class FontsTest : public platform_test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        fonts::resetFonts();
        workingDir_.emplace();
        dir_ = workingDir_->path();
    }
    void TearDown() override {
        workingDir_.reset();
        PlatformTest::TearDown();
    }

    void openVga() {
        platform::registerDriverImage(platform::DriverImage::EgaVga);
        int driver = platform::VGA, mode = 2;
        platform::initgraph(&driver, &mode, "");
        ASSERT_EQ(platform::graphresult(), platform::grOk);
        platform::setcolor(15);
    }

    // Clears the screen and draws text left/bottom at (100, 100) in a font and size
    // step; the lit pixels.
    static std::vector<std::pair<int, int>> drawAt100(int font, int size, const char* text) {
        platform::cleardevice();
        fonts::settextstyle(font, 0, size);
        fonts::settextjustify(0, 0);
        fonts::outtextxy(100, 100, text);
        return litPixels();
    }

    // The set pixels of the screen, as (x, y) pairs in row order.
    static std::vector<std::pair<int, int>> litPixels() {
        const platform::GraphicsScreen& g = platform::pc().graphics;
        std::vector<std::pair<int, int>> lit;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (g.pixel(x, y) != 0) lit.emplace_back(x, y);
        return lit;
    }
    static bool lit(int x, int y) { return platform::pc().graphics.pixel(x, y) != 0; }

    // The pixels of a vertical line from (x, top) to (x, bottom).
    static std::vector<std::pair<int, int>> column(int x, int top, int bottom) {
        std::vector<std::pair<int, int>> pixels;
        for (int y = top; y <= bottom; ++y) pixels.emplace_back(x, y);
        return pixels;
    }

    std::filesystem::path dir_;

private:
    std::optional<test_support::WorkingDirectory> workingDir_;
};

}  // namespace fonts_test
