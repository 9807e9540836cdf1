// The terminal's pixel output, taken apart: which parts of the picture are sent where,
// and what they hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "frontends/terminal/image_sequences.h"
#include "frontends/terminal/pixel_picture.h"
#include "platform/screen_model.h"

namespace terminal {
namespace {

// A VGA sign screen: colour 3 on black, a block for the sign and a line for the prompt.
platform::PcModel signScreen(int signLeft) {
    platform::PcModel model;
    platform::GraphicsScreen& g = model.graphics;
    g.active = true;
    g.width = 640;
    g.height = 480;
    g.colorCount = 16;
    g.pixels.assign(640 * 480, 0);
    for (int n = 0; n < 16; ++n) g.palette[n] = platform::standardColor(n);
    for (int y = 200; y < 280; ++y)
        for (int x = signLeft; x < signLeft + 40; ++x) g.pixels[y * 640 + x] = 3;
    for (int x = 2; x < 400; ++x) g.pixels[470 * 640 + x] = 3;
    return model;
}

// The pieces of an output: where each is put (1-based row and column) and what follows.
struct Piece {
    int row, column;
    std::string body;
};

std::vector<Piece> piecesOf(const std::string& out) {
    std::vector<Piece> pieces;
    std::vector<std::size_t> ends;   // where each piece's placement ends and the next's begins
    const std::regex at("\x1b\\[([0-9]+);([0-9]+)H");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), at); it != std::sregex_iterator(); ++it) {
        if (!ends.empty()) ends.back() = static_cast<std::size_t>(it->position());
        pieces.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]),
                          std::to_string(it->position() + it->length())});
        ends.push_back(out.size());
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::size_t from = std::stoul(pieces[i].body);
        pieces[i].body = out.substr(from, ends[i] - from);
    }
    return pieces;
}

// The colour registers a sixel picture defines, as "R;G;B" in percent.
std::vector<std::string> sixelColours(const std::string& sixel) {
    std::vector<std::string> colours;
    const std::regex define("#[0-9]+;2;([0-9]+;[0-9]+;[0-9]+)");
    for (auto it = std::sregex_iterator(sixel.begin(), sixel.end(), define); it != std::sregex_iterator(); ++it)
        colours.push_back((*it)[1]);
    return colours;
}

TEST(SixelOutput, OnlyThePartsThatChangedAreSentAndWhatWentIsCleared) {
    // 100 x 30 cells of 10 x 20 pixels: the picture at whole steps from pixel (180, 50),
    // in a box of cells from column 18, row 2; parts are whole multiples of three rows.
    PixelPicture pixels(PixelMode::Sixel, CellSize{10, 20});
    const CellSize cell{10, 20};
    std::vector<Piece> first = piecesOf(pixels.encode(signScreen(300), 100, 30, cell));
    ASSERT_EQ(first.size(), 2u);
    // The sign: pixels 300-339 across, 210-289 down in the box; the prompt's line at 480.
    EXPECT_EQ(first[0].row, 2 + 10 + 1);
    EXPECT_EQ(first[0].column, 18 + 30 + 1);
    EXPECT_EQ(first[1].row, 2 + 24 + 1);
    EXPECT_EQ(first[1].column, 18 + 0 + 1);
    for (const Piece& p : first) {
        EXPECT_EQ(p.body.rfind("\x1bP", 0), 0u);
        // Exactly the picture's two colours: cyan (AA is 66 %) on black.
        std::vector<std::string> colours = sixelColours(p.body);
        std::sort(colours.begin(), colours.end());
        EXPECT_EQ(colours, (std::vector<std::string>{"0;0;0", "0;66;66"}));
    }
    EXPECT_TRUE(pixels.encode(signScreen(300), 100, 30, cell).empty()) << "nothing changed";

    // The sign moves 100 pixels left: its old cells are cleared with the background,
    // then the new sign is sent; the prompt stays as it is.
    const std::vector<Piece> moved = piecesOf(pixels.encode(signScreen(200), 100, 30, cell));
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].row, first[0].row);
    EXPECT_EQ(moved[0].column, first[0].column);
    const std::vector<std::string> cleared = sixelColours(moved[0].body);
    EXPECT_FALSE(cleared.empty());
    EXPECT_TRUE(std::all_of(cleared.begin(), cleared.end(), [](const std::string& c) { return c == "0;0;0"; }))
        << "the background alone";
    EXPECT_EQ(moved[1].row, first[0].row);
    EXPECT_EQ(moved[1].column, 18 + 20 + 1);

    // Once the terminal has lost it all, everything is sent again; a sign seen before
    // is not encoded again, its output comes back the same.
    pixels.forget();
    const std::vector<Piece> again = piecesOf(pixels.encode(signScreen(300), 100, 30, cell));
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].body, first[0].body);
}

TEST(ImageSequences, KittyChunksAndITerm2InOnePiece) {
    const auto bytes = [](const std::string& s) {
        return std::vector<std::uint8_t>(s.begin(), s.end());
    };
    EXPECT_EQ(base64(bytes("")), "");
    EXPECT_EQ(base64(bytes("f")), "Zg==");
    EXPECT_EQ(base64(bytes("fo")), "Zm8=");
    EXPECT_EQ(base64(bytes("foo")), "Zm9v");
    EXPECT_EQ(base64(std::vector<std::uint8_t>{0xFF, 0xFE, 0x00, 0x01}), "//4AAQ==");

    EXPECT_EQ(kittySequence(bytes("foo"), 64, 24), "\x1b_Ga=T,f=100,c=64,r=24,q=2;Zm9v\x1b\\");
    // 3 x 2000 bytes are 8000 base64 characters: two chunks, the first of 4096.
    const std::string big = kittySequence(std::vector<std::uint8_t>(6000, 7), 10, 5);
    const std::string head = "\x1b_Ga=T,f=100,c=10,r=5,q=2,m=1;";
    ASSERT_EQ(big.rfind(head, 0), 0u);
    const std::size_t firstEnd = big.find("\x1b\\");
    EXPECT_EQ(firstEnd, head.size() + 4096);
    const std::string last = "\x1b_Gm=0;";
    EXPECT_EQ(big.substr(firstEnd + 2, last.size()), last);
    EXPECT_EQ(big.size(), head.size() + 4096 + 2 + last.size() + (8000 - 4096) + 2);

    EXPECT_EQ(iterm2Sequence(bytes("foo"), 64, 24),
              "\x1b]1337;File=inline=1;size=3;width=64;height=24;preserveAspectRatio=0:Zm9v\a");
}

}  // namespace
}  // namespace terminal
