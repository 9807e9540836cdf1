// The terminal's pixel output, taken apart: which parts of the picture are sent where,
// and what they hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "frontends/picture/picture_fit.h"
#include "frontends/picture/picture_scale.h"
#include "frontends/picture/screen_picture.h"
#include "frontends/png/png_reader.h"
#include "frontends/terminal/image_sequences.h"
#include "frontends/terminal/pixel_picture.h"
#include "platform/screen_model.h"
#include "support/terminal_pictures.h"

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
    // 80 x 31 cells of 8 x 16 pixels: the picture area is 640 x 480, the screen's own
    // size, in a box of cells from the top left; parts are whole multiples of three rows.
    PixelPicture pixels(PixelMode::Sixel, CellSize{8, 16});
    const CellSize cell{8, 16};
    std::vector<Piece> first = piecesOf(pixels.encode(signScreen(300), 80, 31, cell));
    ASSERT_EQ(first.size(), 2u);
    // The sign: pixels 300-339 across, 200-279 down, in cells 37-42 and rows 12-17; the
    // prompt's line on row 29, in a part grown up to rows 27-29.
    EXPECT_EQ(first[0].row, 12 + 1);
    EXPECT_EQ(first[0].column, 37 + 1);
    EXPECT_EQ(first[1].row, 27 + 1);
    EXPECT_EQ(first[1].column, 0 + 1);
    for (const Piece& p : first) {
        EXPECT_EQ(p.body.rfind("\x1bP", 0), 0u);
        // Exactly the picture's two colours: cyan (AA is 66 %) on black.
        std::vector<std::string> colours = sixelColours(p.body);
        std::sort(colours.begin(), colours.end());
        EXPECT_EQ(colours, (std::vector<std::string>{"0;0;0", "0;66;66"}));
    }
    EXPECT_TRUE(pixels.encode(signScreen(300), 80, 31, cell).empty()) << "nothing changed";

    // The sign moves 100 pixels left: its old cells are cleared with the background,
    // then the new sign is sent; the prompt stays as it is.
    const std::vector<Piece> moved = piecesOf(pixels.encode(signScreen(200), 80, 31, cell));
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].row, first[0].row);
    EXPECT_EQ(moved[0].column, first[0].column);
    const std::vector<std::string> cleared = sixelColours(moved[0].body);
    EXPECT_FALSE(cleared.empty());
    EXPECT_TRUE(std::all_of(cleared.begin(), cleared.end(), [](const std::string& c) { return c == "0;0;0"; }))
        << "the background alone";
    EXPECT_EQ(moved[1].row, first[0].row);
    EXPECT_EQ(moved[1].column, 25 + 1);

    // Once the terminal has lost it all, everything is sent again; a sign seen before
    // is not encoded again, its output comes back the same.
    pixels.forget();
    const std::vector<Piece> again = piecesOf(pixels.encode(signScreen(300), 80, 31, cell));
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].body, first[0].body);
}

struct FitCase {
    int columns, rows;
    CellSize cell;
    picture::Rect dest;   // the picture in the terminal's pixels
    picture::Filter filter;
};

TEST(PixelPictureFit, TheWindowsFittingAndScalingInTheBoxOfCellsAroundIt) {
    // The area is the terminal's pixels less its last row.
    const FitCase cases[] = {
        {100, 30, {10, 20}, {113, 0, 773, 580}, picture::Filter::Sharp},      // 1000 x 580
        {161, 61, {8, 16}, {4, 0, 1280, 960}, picture::Filter::Nearest},      // 1288 x 960: twice
        {100, 40, {6, 13}, {0, 28, 600, 450}, picture::Filter::Area},          // 600 x 507
        {80, 31, {8, 16}, {0, 0, 640, 480}, picture::Filter::Nearest},        // the screen's own size
    };
    const platform::PcModel model = signScreen(300);
    picture::Image screen;
    picture::render(model, screen, false);
    const platform::Rgb background = model.graphics.palette[0];
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
        const picture::Fit fit = picture::fitScreen(c.columns * c.cell.width, (c.rows - 1) * c.cell.height, 640, 480);
        ASSERT_EQ(fit.dest, c.dest);
        ASSERT_EQ(fit.filter, c.filter);
        picture::Image scaled;
        picture::scalePicture(screen, fit.dest.width, fit.dest.height, fit.filter, scaled);

        // iTerm2: the whole box of cells in one picture, at the cell of its top left.
        PixelPicture iterm2(PixelMode::Iterm2, c.cell);
        const std::string out = iterm2.encode(model, c.columns, c.rows, c.cell);
        const std::vector<Piece> pieces = piecesOf(out);
        ASSERT_EQ(pieces.size(), 1u);
        const int boxColumn = c.dest.x / c.cell.width, boxRow = c.dest.y / c.cell.height;
        EXPECT_EQ(pieces[0].column, boxColumn + 1);
        EXPECT_EQ(pieces[0].row, boxRow + 1);
        const auto files = test_support::iterm2Pictures(out);
        ASSERT_EQ(files.size(), 1u);
        png::RgbaImage shown;
        std::string error;
        ASSERT_TRUE(png::decodeRgba(files[0], shown, error)) << error;
        const int left = c.dest.x - boxColumn * c.cell.width, top = c.dest.y - boxRow * c.cell.height;
        EXPECT_EQ(shown.width, (left + c.dest.width + c.cell.width - 1) / c.cell.width * c.cell.width);
        EXPECT_EQ(shown.height, (top + c.dest.height + c.cell.height - 1) / c.cell.height * c.cell.height);
        int differ = 0;
        std::vector<Cells> inked;   // the cells that show anything but the background
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x) {
                const bool inside = x >= left && x < left + c.dest.width && y >= top && y < top + c.dest.height;
                const platform::Rgb want = inside ? scaled.at(x - left, y - top) : background;
                const std::uint8_t* got = &shown.rgba[(static_cast<std::size_t>(y) * shown.width + x) * 4];
                if (got[0] != want.r || got[1] != want.g || got[2] != want.b) ++differ;
                if (want != background)
                    inked.push_back({boxColumn + x / c.cell.width, boxRow + y / c.cell.height, 1, 1});
            }
        EXPECT_EQ(differ, 0) << "pixels unlike the window's picture";

        // Sixel sends only the parts with the drawing: together they hold every cell
        // that shows it, blended edges included.
        PixelPicture sixel(PixelMode::Sixel, c.cell);
        std::vector<Cells> parts;
        const std::regex raster("\"1;1;([0-9]+);([0-9]+)");
        for (const Piece& p : piecesOf(sixel.encode(model, c.columns, c.rows, c.cell))) {
            std::smatch size;
            ASSERT_TRUE(std::regex_search(p.body, size, raster));
            parts.push_back({p.column - 1, p.row - 1, std::stoi(size[1]) / c.cell.width,
                             std::stoi(size[2]) / c.cell.height});
        }
        const auto held = [&](const Cells& cell) {
            return std::any_of(parts.begin(), parts.end(), [&](const Cells& p) {
                return cell.column >= p.column && cell.column < p.column + p.columns && cell.row >= p.row &&
                       cell.row < p.row + p.rows;
            });
        };
        EXPECT_TRUE(std::all_of(inked.begin(), inked.end(), held)) << "a cell of the drawing left out";
    }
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
