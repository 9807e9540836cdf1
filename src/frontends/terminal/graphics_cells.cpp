/*
 * Turns an indexed-colour graphics screen into one symbol and two PC colours per terminal cell.
 * render reduces the pixels to the dot grid that dotGridOf gives, takes each cell's colours from
 * counts of its dots, and gives the foreground dots as a bit mask to symbolFor. The inputs of the
 * last call are copied into members, so a call with unchanged inputs returns the kept cells
 * without work.
 */
#include "frontends/terminal/graphics_cells.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "frontends/terminal/cell_painter.h"
#include "frontends/terminal/picture_reduction.h"

namespace terminal {

namespace {

// A cell's six dots as bits: 0 top left, 1 top right, 2 middle left ... 5 bottom right.
constexpr int kLeftColumn = 1 | 4 | 16, kRightColumn = 2 | 8 | 32;
// Bit d is the dot at row d / 2, column d % 2, so each row constant is its two bits: the middle
// row is 4 | 8 = 12.
constexpr int kTopRow = 3, kMiddleRow = 12, kBottomRow = 48;

// The sextant block leaves out the four patterns that exist as blocks already:
// blank, left half, right half, full.
char32_t sextantSymbol(int dots) {
    switch (dots) {
    case 0: return U' ';
    case kLeftColumn: return U'\u258C';
    case kRightColumn: return U'\u2590';
    case 63: return U'\u2588';
    default: break;
    }
    // Past 0, the block counts the remaining patterns in order, one fewer for each of the left and
    // right columns already passed: dots 1 give U+1FB00, 22 give U+1FB14 and 43 give U+1FB28.
    return static_cast<char32_t>(0x1FB00 + dots - 1 - (dots > kLeftColumn ? 1 : 0) - (dots > kRightColumn ? 1 : 0));
}

// An ASCII character that looks like the lit dots: lines as - _ | / \, where lines
// meet +, single dots as ' and ., anything fuller as # or *.
char asciiForDots(int dots) {
    // Dots 3 (both top) give '-', 1 (top left alone) gives an apostrophe, 21 (the left column)
    // gives '|', and 9 (top left, middle right) counts as falling and gives a backslash.
    if (dots == 0) return ' ';
    const bool inOneColumn = (dots & kLeftColumn) == 0 || (dots & kRightColumn) == 0;
    const int rows = ((dots & kTopRow) != 0) + ((dots & kMiddleRow) != 0) + ((dots & kBottomRow) != 0);
    if (rows == 1) {
        const bool single = inOneColumn;
        if (dots & kBottomRow) return single ? '.' : '_';
        if (dots & kTopRow) return single ? '\'' : '-';
        return single ? '.' : '-';
    }
    if (inOneColumn) return '|';
    const bool fullRow = (dots & kTopRow) == kTopRow || (dots & kMiddleRow) == kMiddleRow || (dots & kBottomRow) == kBottomRow;
    const bool fullColumn = (dots & kLeftColumn) == kLeftColumn || (dots & kRightColumn) == kRightColumn;
    const bool falling = ((dots & 1) && (dots & 8)) || ((dots & 4) && (dots & 32)) || ((dots & 1) && (dots & 32));
    const bool rising = ((dots & 2) && (dots & 4)) || ((dots & 8) && (dots & 16)) || ((dots & 2) && (dots & 16));
    int count = 0;
    for (int b = 0; b < 6; ++b) count += dots >> b & 1;
    if (count >= 5) return '#';
    if (fullRow && fullColumn) return '+';
    if (falling && !rising) return '\\';
    if (rising && !falling) return '/';
    return '*';
}

// Braille dots 1 2 3 7 down the left column, 4 5 6 8 down the right.
char32_t brailleSymbol(unsigned bits) {
    // kDotBit maps row-major bit b to the braille bit for the same place, so bit 1 (top right)
    // becomes dot 4, 0x08. Bits 3 give code 0x09, which is U+2809.
    constexpr unsigned kDotBit[8] = {0x01, 0x08, 0x02, 0x10, 0x04, 0x20, 0x40, 0x80};
    unsigned code = 0;
    for (int b = 0; b < 8; ++b)
        if (bits >> b & 1) code |= kDotBit[b];
    return code == 0 ? U' ' : static_cast<char32_t>(0x2800 + code);
}

// Indexed by the row-major bits of a 2 x 2 cell (1 top left, 2 top right, 4 bottom left, 8 bottom
// right), so index 3 is the upper half block.
constexpr char32_t kQuadrants[16] = {U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C',
                                     U'\u259E', U'\u259B', U'\u2597', U'\u259A', U'\u2590', U'\u259C',
                                     U'\u2584', U'\u2599', U'\u259F', U'\u2588'};
constexpr char32_t kHalfBlocks[4] = {U' ', U'\u2580', U'\u2584', U'\u2588'};

}  // namespace

DotGrid dotGridOf(SymbolSet set) {
    switch (set) {
    case SymbolSet::Braille: return {2, 4};
    case SymbolSet::Quadrants: return {2, 2};
    case SymbolSet::HalfBlocks: return {1, 2};
    case SymbolSet::Sextants:
    case SymbolSet::Ascii: break;
    }
    return {2, 3};
}

char32_t symbolFor(SymbolSet set, unsigned bits) {
    switch (set) {
    // bits is masked to the set's dot count, so stray high bits cannot index past a table.
    case SymbolSet::Sextants: return sextantSymbol(static_cast<int>(bits & 63));
    case SymbolSet::Braille: return brailleSymbol(bits & 255);
    case SymbolSet::Quadrants: return kQuadrants[bits & 15];
    case SymbolSet::HalfBlocks: return kHalfBlocks[bits & 3];
    case SymbolSet::Ascii: break;
    }
    return static_cast<char32_t>(asciiForDots(static_cast<int>(bits & 63)));
}

const std::vector<SymbolCell>& GraphicsCells::render(const platform::GraphicsScreen& screen, int columns,
                                                     int rows, SymbolSet set) {
    // The full pixel and palette copies are compared, not a hash, so a cache hit is exact.
    if (columns == columns_ && rows == rows_ && set == set_ && screen.width == width_ &&
        screen.height == height_ && screen.palette == palette_ && screen.pixels == pixels_)
        return cells_;
    columns_ = columns;
    rows_ = rows;
    set_ = set;
    width_ = screen.width;
    height_ = screen.height;
    palette_ = screen.palette;
    pixels_ = screen.pixels;

    // Negative sizes give no cells. Each cell starts as a blank, colour 7 on 0, and stays so when
    // the reduced picture is empty.
    cells_.assign(static_cast<std::size_t>(std::max(columns, 0)) * static_cast<std::size_t>(std::max(rows, 0)),
                  SymbolCell{U' ', 7, 0});
    const DotGrid grid = dotGridOf(set);
    const std::vector<std::uint8_t> dots = reducePicture(screen, columns * grid.across, rows * grid.down);
    if (dots.empty()) return cells_;
    const std::size_t dotsWide = static_cast<std::size_t>(columns) * grid.across;
    const int dotCount = grid.across * grid.down;
    // One colour for every cell: braille and the ASCII look-alikes draw only their lit dots.
    const bool oneColour = set == SymbolSet::Braille || set == SymbolSet::Ascii;

    // Each colour number as the standard colour it shows.
    std::array<int, 16> standard{};
    for (int n = 0; n < 16; ++n) standard[n] = nearestStandardColor(screen.palette[n]);

    std::array<std::uint8_t, 8> cellDots{};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            std::array<int, 16> counts{};
            // cellDots holds up to eight dots (braille's 2 x 4), read row by row within the cell,
            // and each keeps only the low four bits of its colour number.
            for (int d = 0; d < dotCount; ++d) {
                const std::size_t y = static_cast<std::size_t>(r) * grid.down + d / grid.across;
                cellDots[d] = dots[y * dotsWide + static_cast<std::size_t>(c) * grid.across + d % grid.across] & 15;
                ++counts[cellDots[d]];
            }
            int fg = 0;
            // The most common nonzero colour wins, and a tie goes to the lower number. With no lit
            // dot, fg stays 0 and the cell is blank.
            for (int n = 1; n < 16; ++n)
                if (counts[n] > 0 && (fg == 0 || counts[n] > counts[fg])) fg = n;
            int bg = 0;
            // A background other than 0 is chosen only when no dot has colour 0. Colours 2 2 4 4 4
            // 2 give fg 2 (the tie) on bg 4, and 3 3 0 5 3 0 give fg 3 on bg 0, so the 5 is
            // dropped.
            if (!oneColour && counts[0] == 0)
                for (int n = 1; n < 16; ++n)
                    if (n != fg && counts[n] > 0 && (bg == 0 || counts[n] > counts[bg])) bg = n;
            unsigned bits = 0;
            for (int d = 0; d < dotCount; ++d)
                if (fg != 0 && (cellDots[d] == fg || (oneColour && cellDots[d] != 0))) bits |= 1u << d;
            cells_[static_cast<std::size_t>(r) * columns + c] = SymbolCell{
                symbolFor(set, bits), static_cast<std::uint8_t>(standard[fg]), static_cast<std::uint8_t>(standard[bg])};
        }
    return cells_;
}

}  // namespace terminal
