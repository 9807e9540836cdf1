// Font images with any bytes at all: refused, drawn in the bitmap font, or drawn as
// far as their data goes, never read outside and never walked without end.
#include <algorithm>
#include <random>

#include "font_fixtures.h"

namespace {

using namespace fonts_test;

// SANS with A (a stroke at x = 10 up to y = 27) and B (a stroke at x = 1 up to y = 20).
constexpr std::string_view kSmall = R"(
font SANS
first 65
count 3
capital 40
glyph 'A' width 47
  move 10 0  draw 10 27  move 47 0
end
glyph 'B' width 39
  move 1 0  draw 1 20  move 39 0
end
glyph 'C' width 20
  move 3 0  draw 3 5  move 20 0
end
)";

struct Layout {
    std::size_t section;     // where the stroke section begins
    std::size_t fontHeader;  // the byte after the 0x1A
};

Layout layoutOf(const std::vector<std::uint8_t>& image) {
    const std::size_t fontHeader = std::find(image.begin(), image.end(), 0x1A) - image.begin() + 1;
    return {static_cast<std::size_t>(image[fontHeader] | (image[fontHeader + 1] << 8)), fontHeader};
}

class MalformedImageTest : public FontsTest {
protected:
    void SetUp() override {
        FontsTest::SetUp();
        openVga();
    }
    // Registers the image, draws "AB" left/bottom at (100, 100) 1:1: the lit pixels,
    // or nothing when refused.
    std::vector<std::pair<int, int>> drawAB(const std::vector<std::uint8_t>& image, int& number) {
        fonts::resetFonts();
        number = fonts::registerFontImage(image.data(), image.size());
        if (number < 0) return {};
        return drawAt100(number, 4, "AB");
    }
};

enum class Outcome { Strokes, OnlyA, OnlyB, Nothing, Bitmap, Refused };

TEST_F(MalformedImageTest, DamagedImagesTable) {
    const auto good = compileFont(kSmall);
    const Layout at = layoutOf(good);
    const std::size_t s = at.section;
    const std::size_t dataOffset = s + 16 + 3 * 3;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> image;
        Outcome outcome;
    };
    auto edit = [&](auto change) {
        auto image = good;
        change(image);
        return image;
    };
    const Case cases[] = {
        {"intact", good, Outcome::Strokes},
        {"A's offset past the stroke data", edit([&](auto& i) { i[s + 16] = 0xF0; i[s + 17] = 0x7F; }), Outcome::OnlyB},
        {"stroke data offset past the section", edit([&](auto& i) { i[s + 5] = 0xFF; i[s + 6] = 0xFF; }),
         Outcome::Nothing},
        {"count 0", edit([&](auto& i) { i[s + 1] = 0; i[s + 2] = 0; }), Outcome::Nothing},
        // The width table moves out of the data (widths read as 0); the offsets stay.
        {"count past the tables", edit([&](auto& i) { i[s + 1] = 0xFF; i[s + 2] = 0xFF; }), Outcome::Strokes},
        {"stroke signature not '+'", edit([&](auto& i) { i[s] = '-'; }), Outcome::Bitmap},
        {"header size past the image", edit([&](auto& i) { i[at.fontHeader] = 0xFF; i[at.fontHeader + 1] = 0xFF; }),
         Outcome::Bitmap},
        {"section shorter than its header", std::vector<std::uint8_t>(good.begin(), good.begin() + s + 10),
         Outcome::Bitmap},
        {"image cut after A's records", std::vector<std::uint8_t>(good.begin(), good.begin() + dataOffset + 6),
         Outcome::OnlyA},
        // B's records lose their end record: the walk stops at the end of the data.
        {"last glyph without an end record", std::vector<std::uint8_t>(good.begin(), good.end() - 2),
         Outcome::Strokes},
        {"data size past the image", edit([&](auto& i) { i[at.fontHeader + 6] = 0xFF; i[at.fontHeader + 7] = 0xFF; }),
         Outcome::Strokes},
        {"no 0x1A", edit([&](auto& i) { std::replace(i.begin(), i.end(), std::uint8_t{0x1A}, std::uint8_t{0x1B}); }),
         Outcome::Refused},
    };
    const auto a = column(110, 73, 100);
    const auto b = column(100 + 47 + 1, 80, 100);
    auto ab = a;
    ab.insert(ab.end(), b.begin(), b.end());
    std::sort(ab.begin(), ab.end(), [](auto p, auto q) { return std::tie(p.second, p.first) < std::tie(q.second, q.first); });
    const auto bitmap = drawAt100(0, 1, "AB");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int number = 0;
        const auto drawn = drawAB(c.image, number);
        switch (c.outcome) {
        case Outcome::Refused: EXPECT_LT(number, 0); break;
        case Outcome::Strokes: EXPECT_EQ(drawn, ab); break;
        case Outcome::OnlyA: EXPECT_EQ(drawn, a); break;
        case Outcome::OnlyB: EXPECT_EQ(drawn, column(101, 80, 100)); break;  // A moved nothing
        case Outcome::Nothing: EXPECT_TRUE(drawn.empty()); break;
        case Outcome::Bitmap: EXPECT_EQ(drawn, bitmap); break;
        }
    }
}

TEST_F(MalformedImageTest, GlyphsWithoutEndRecordsStopAtTheEndOfTheData) {
    // Every record a draw, the offset table pointing everywhere: each walk runs to the
    // end of the stroke data and stops.
    auto image = compileFont(kSmall);
    const std::size_t s = layoutOf(image).section;
    for (std::size_t i = s + 16 + 9; i < image.size(); ++i) image[i] = 0x81;
    int number = 0;
    drawAB(image, number);
    EXPECT_EQ(number, 3);
}

// Bounded and deterministic: the same images every run.
TEST_F(MalformedImageTest, RandomAndMutatedImagesAreSafe) {
    const auto good = compileFont(kSmall);
    const auto bigger = compileFont(R"(
font LITT
first 0
count 255
capital 7
descender -2
glyph 'x' width 6
  m 0 5 d 4 0 m 0 0 d 4 5 s 1 1 m 6 0
end
)");
    std::mt19937 random(20240601);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::string text = [] {
        std::string all;
        for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
        return all;
    }();
    int accepted = 0;
    for (int round = 0; round < 600; ++round) {
        std::vector<std::uint8_t> image = round % 2 == 0 ? good : bigger;
        switch (round % 3) {
        case 0:  // a few bytes changed
            for (int k = pick(8) + 1; k > 0; --k) image[pick(static_cast<int>(image.size()))] = static_cast<std::uint8_t>(random());
            break;
        case 1:  // cut short, then changed
            image.resize(static_cast<std::size_t>(pick(static_cast<int>(image.size())) + 1));
            if (!image.empty()) image[pick(static_cast<int>(image.size()))] = static_cast<std::uint8_t>(random());
            break;
        default:  // noise behind a plausible start
            image.assign(static_cast<std::size_t>(pick(400) + 1), 0);
            for (auto& byte : image) byte = static_cast<std::uint8_t>(random());
            if (image.size() > 30) {
                image[0] = 'P';
                image[1] = 'K';
                image[pick(10) + 4] = 0x1A;
            }
            break;
        }
        fonts::resetFonts();
        const int number = fonts::registerFontImage(image.data(), image.size());
        ASSERT_TRUE(number == 2 || number == 3 || number < 0) << "round " << round;
        if (number < 0) continue;
        ++accepted;
        platform::cleardevice();
        for (int size : {0, 4, 10}) {
            fonts::settextstyle(number, 0, size);
            fonts::setusercharsize(pick(5) + 1, pick(3), pick(5) + 1, pick(3));
            fonts::settextjustify(pick(3), pick(3));
            fonts::outtextxy(pick(640), pick(480), text.c_str());
        }
    }
    EXPECT_GT(accepted, 100);  // the mutations reach the drawing code, not only the checks
}

}  // namespace
