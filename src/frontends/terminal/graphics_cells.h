#pragma once
// The graphics framebuffer as terminal symbols. The picture is first reduced to the
// dot grid of the symbols (two dots across, three down per cell, keeping thin lines:
// see picture_reduction.h), then libchafa picks for each cell the sextant symbol and
// the two colours that show its dots, lit dots in the foreground. For a terminal that
// is not UTF-8 each cell's dots become one ASCII look-alike (- _ | / \ . ' # *) in
// the cell's main lit colour. Colours come out as standard PC colour numbers. The
// last result is kept and given again while picture, palette and size stay the same.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/screen_model.h"

namespace terminal {

struct SymbolCell {
    char32_t ch = U' ';
    std::uint8_t fg = 7, bg = 0;   // PC colour numbers 0-15
};

class GraphicsCells {
public:
    GraphicsCells();
    ~GraphicsCells();
    GraphicsCells(const GraphicsCells&) = delete;
    GraphicsCells& operator=(const GraphicsCells&) = delete;

    // columns x rows cells, row-major; all blank for a screen without pixels.
    const std::vector<SymbolCell>& render(const platform::GraphicsScreen& screen, int columns, int rows,
                                          bool unicode);

private:
    struct Canvas;
    std::unique_ptr<Canvas> canvas_;

    std::vector<SymbolCell> cells_;
    // What cells_ was made from.
    std::vector<std::uint8_t> pixels_;
    std::array<platform::Rgb, 16> palette_{};
    int width_ = -1, height_ = -1, columns_ = -1, rows_ = -1;
    bool unicode_ = false;
};

}  // namespace terminal
