// The built-in hand-sign font image: header, widths, where every hand glyph lies, and
// how the left hand follows from the right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <compare>
#include <span>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fonts/builtin_fonts.h"

namespace {

// One stroke record, read from two bytes: the op comes from their top bits, and x and y from their
// low seven bits. The defaulted comparison lets record lists be compared and kept in a std::set.
struct Record {
    char op;   // 'e' end, 'm' move, 'd' draw, 's' scan
    int x, y;
    auto operator<=>(const Record&) const = default;
};

// Sign-extends a 7-bit value: bit 6 set means negative, so 0x7F gives 127 - 128 = -1 and 0x05
// gives 5.
int seven(std::uint8_t b) { return (b & 0x40) ? (b & 0x7f) - 128 : (b & 0x7f); }

// Reads the image at offsets counted from kStrokes, where the stroke header begins, 128 bytes in.
class HandFont {
public:
    std::span<const std::uint8_t> image = fonts::handSignFontImage();
    static constexpr std::size_t kStrokes = 128;

    // Little-endian 16-bit read.
    unsigned u16(std::size_t at) const { return image[at] | image[at + 1] << 8; }
    unsigned count() const { return u16(kStrokes + 1); }
    unsigned first() const { return image[kStrokes + 4]; }
    // The width table follows 16 header bytes and the two-byte offsets, one per glyph. With count
    // 254 and first 1, the width of 'A' (65) is at 128 + 16 + 508 + 64 = 716.
    unsigned width(int code) const { return image[kStrokes + 16 + 2 * count() + (code - first())]; }

    std::vector<Record> records(int code) const {
        // A glyph's records start at the header base, plus the stroke data offset read at 133,
        // plus the glyph's own offset from the table at 144.
        std::size_t at = kStrokes + u16(kStrokes + 5) + u16(kStrokes + 16 + 2 * (code - first()));
        std::vector<Record> out;
        for (;; at += 2) {
            // A glyph with no end record fails the test instead of reading past the image.
            if (at + 1 >= image.size()) {
                ADD_FAILURE() << "code " << code << " runs past the end of the image";
                return out;
            }
            const std::uint8_t a = image[at], b = image[at + 1];
            // The first byte's top bit is the high bit of the op: 0 ends, 2 moves, 3 draws, and 1
            // is taken as a scan.
            const int ops = (a >> 7) << 1 | (b >> 7);
            const char op = ops == 0 ? 'e' : ops == 2 ? 'm' : ops == 3 ? 'd' : 's';
            out.push_back({op, seven(a), seven(b)});
            // The end record is kept, so every list ends with it and compares whole.
            if (op == 'e') return out;
        }
    }
};

struct Extent {
    // Start values that any real point replaces; a glyph that draws nothing keeps them.
    int xmin = 1000, xmax = -1000, ymin = 1000, ymax = -1000;
};

// The extent of what a glyph draws: every point a line touches (moves to a point from
// which nothing is drawn do not count; the closing move never does).
Extent inkExtent(const std::vector<Record>& recs) {
    Extent e;
    auto add = [&](int x, int y) {
        e.xmin = std::min(e.xmin, x); e.xmax = std::max(e.xmax, x);
        e.ymin = std::min(e.ymin, y); e.ymax = std::max(e.ymax, y);
    };
    for (std::size_t i = 0; i < recs.size(); ++i) {
        if (recs[i].op != 'd') continue;
        // A draw runs from the previous record's point, so both of its ends count.
        add(recs[i].x, recs[i].y);
        add(recs[i - 1].x, recs[i - 1].y);
    }
    return e;
}

const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kDigits = "0123456789";

TEST(HandSignFont, HeaderAndSizes) {
    HandFont f;
    ASSERT_EQ(f.image.size(), 11490u);
    EXPECT_EQ(f.image[0], 'P');
    EXPECT_EQ(f.image[1], 'K');
    EXPECT_EQ(std::find(f.image.begin(), f.image.end(), 0x1A) - f.image.begin(), 88);
    EXPECT_EQ(f.image[86], '\r');
    EXPECT_EQ(f.image[87], '\n');
    EXPECT_EQ(f.u16(89), 128u);                                    // header size
    EXPECT_EQ(std::string(f.image.begin() + 91, f.image.begin() + 95), "SANS");
    // 11362 = 11490 - 128: the data size covers everything after the header.
    EXPECT_EQ(f.u16(95), 11362u);                                  // data size
    EXPECT_EQ(std::vector<int>(f.image.begin() + 97, f.image.begin() + 101), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_TRUE(std::all_of(f.image.begin() + 101, f.image.begin() + 128, [](auto b) { return b == 0; }));

    EXPECT_EQ(f.image[128], '+');
    EXPECT_EQ(f.count(), 254u);
    EXPECT_EQ(f.first(), 1u);
    EXPECT_EQ(f.u16(128 + 5), 778u);                               // stroke data offset
    EXPECT_EQ(f.image[128 + 7], 0);                                // scan flag
    EXPECT_EQ(static_cast<std::int8_t>(f.image[128 + 8]), 40);     // capital height
    EXPECT_EQ(static_cast<std::int8_t>(f.image[128 + 9]), 0);      // baseline
    EXPECT_EQ(static_cast<std::int8_t>(f.image[128 + 10]), 0);     // descender
    // 10584 = 11490 - 128 - 778: the stroke records run to the end of the image.
    EXPECT_EQ(f.image.size() - 128 - 778, 10584u);                 // stroke data
}

// First, fixed widths for some codes. Then the bounds: letters are 39 to 61 wide with only C at
// 61, digits 40 to 57, and each lowercase letter is as wide as its capital.
TEST(HandSignFont, WidthTable) {
    HandFont f;
    const std::vector<std::pair<int, unsigned>> fixed = {
        {'A', 47}, {'C', 61}, {'E', 40}, {'J', 58}, {'P', 60}, {'R', 39}, {'Y', 57},
        {'0', 56}, {'9', 49}, {1, 28}, {6, 19}, {32, 16}, {254, 14}};
    for (auto [code, width] : fixed) EXPECT_EQ(f.width(code), width) << "code " << code;

    for (char c : kLetters) {
        EXPECT_GE(f.width(c), 39u) << c;
        EXPECT_LE(f.width(c), 61u) << c;
        if (c != 'C') {
            EXPECT_LT(f.width(c), 61u) << c << " is as wide as C";
        }
        EXPECT_EQ(f.width(c + 32), f.width(c)) << c;
    }
    for (char c : kDigits) {
        EXPECT_GE(f.width(c), 40u) << c;
        EXPECT_LE(f.width(c), 57u) << c;
    }
    // codes without a glyph: width 0, and code 1's records (a move to (28, 0))
    for (int code : {2, 5, 7, 31, 127, 143, 145, 253}) {
        EXPECT_EQ(f.width(code), 0u) << code;
        EXPECT_EQ(f.records(code), f.records(1)) << code;
    }
    EXPECT_EQ(f.records(1), (std::vector<Record>{{'m', 28, 0}, {'e', 0, 0}}));
}

// Checked for every capital, lowercase letter and digit. The records end with a move to (width, 0)
// and then the end, with no earlier end. All points lie between x = 1 (0 only for J) and width -
// 5. The ink of G, H and P starts 4 to 6 up and all others at 0, and it reaches 27 to 46. The set
// catches any two glyphs drawn alike.
TEST(HandSignFont, EveryHandStandsInItsBox) {
    HandFont f;
    std::set<std::vector<Record>> seen;
    for (char c : kLetters + "abcdefghijklmnopqrstuvwxyz" + kDigits) {
        SCOPED_TRACE(std::string("glyph ") + c);
        const auto recs = f.records(c);
        const int w = static_cast<int>(f.width(c));
        ASSERT_GE(recs.size(), 3u);
        EXPECT_EQ(recs[recs.size() - 2], (Record{'m', w, 0})) << "closing move";
        for (std::size_t i = 0; i + 2 < recs.size(); ++i) EXPECT_NE(recs[i].op, 'e');

        const Extent e = inkExtent(recs);
        const char up = static_cast<char>(std::toupper(c));
        EXPECT_GE(e.xmin, up == 'J' ? 0 : 1);
        if (up == 'J') {
            EXPECT_EQ(e.xmin, 0);
        }
        EXPECT_LE(e.xmax, w - 5);
        // every point of every record lies in the box, moves included
        for (std::size_t i = 0; i + 2 < recs.size(); ++i) {
            EXPECT_GE(recs[i].x, up == 'J' ? 0 : 1);
            EXPECT_LE(recs[i].x, w - 5);
        }
        const bool raised = up == 'G' || up == 'H' || up == 'P';
        if (raised) {
            EXPECT_GE(e.ymin, 4);
            EXPECT_LE(e.ymin, 6);
        } else {
            EXPECT_EQ(e.ymin, 0);
        }
        EXPECT_GE(e.ymax, 27);
        EXPECT_LE(e.ymax, 46);
        EXPECT_TRUE(seen.insert(recs).second) << "drawn the same as another glyph";
    }
}

// Each lowercase glyph is its capital reflected about the middle of the capital's ink: x becomes
// xmin + xmax - x, so with ink from 1 to 40 a point at 1 moves to 40. The last two records, the
// closing move and the end, stay as they are, so the closing move is the same for both hands.
TEST(HandSignFont, LeftHandIsTheMirroredRightHand) {
    HandFont f;
    for (char c : kLetters) {
        const char low = static_cast<char>(c + 32);
        SCOPED_TRACE(std::string("glyph ") + low);
        const auto right = f.records(c);
        const auto left = f.records(low);
        const Extent e = inkExtent(right);
        std::vector<Record> reflected = right;
        for (std::size_t i = 0; i + 2 < reflected.size(); ++i)
            reflected[i].x = e.xmin + e.xmax - reflected[i].x;
        EXPECT_EQ(left, reflected);
    }
}

}  // namespace
