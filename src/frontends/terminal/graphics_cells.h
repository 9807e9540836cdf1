#pragma once
// The graphics framebuffer as terminal symbols. The picture is first reduced to the
// dot grid of the symbol set (see picture_reduction.h: thin lines are kept), then each
// cell's dots become the one symbol that shows them: the cell's most common lit
// colour in the foreground on its lit dots, the most common of the others behind. The
// sets: sextants (2 x 3 dots; only where the terminal's fonts draw them), braille
// (2 x 4 dots in one colour on the screen's background: in nearly every font),
// quadrants (2 x 2) and half blocks (1 x 2), and for a terminal that is not UTF-8 one
// ASCII look-alike a cell (- _ | / \ . ' # *) for 2 x 3 dots. Colours come out as
// standard PC colour numbers. The last result is kept and given again while picture,
// palette, size and set stay the same.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/screen_model.h"

namespace terminal {

enum class SymbolSet { Sextants, Braille, Quadrants, HalfBlocks, Ascii };

struct DotGrid {
    int across, down;   // dots a cell
};
DotGrid dotGridOf(SymbolSet set);

// The symbol of set whose lit dots are those of bits: bit (row * across + column).
char32_t symbolFor(SymbolSet set, unsigned bits);

struct SymbolCell {
    char32_t ch = U' ';
    std::uint8_t fg = 7, bg = 0;   // PC colour numbers 0-15
};

class GraphicsCells {
public:
    // columns x rows cells, row-major; all blank for a screen without pixels.
    const std::vector<SymbolCell>& render(const platform::GraphicsScreen& screen, int columns, int rows,
                                          SymbolSet set);

private:
    std::vector<SymbolCell> cells_;
    // What cells_ was made from.
    std::vector<std::uint8_t> pixels_;
    std::array<platform::Rgb, 16> palette_{};
    int width_ = -1, height_ = -1, columns_ = -1, rows_ = -1;
    SymbolSet set_ = SymbolSet::Sextants;
};

}  // namespace terminal
