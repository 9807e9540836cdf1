#include "frontends/terminal/graphics_cells.h"

#include <chafa.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "frontends/terminal/cell_painter.h"
#include "frontends/terminal/picture_reduction.h"

namespace terminal {

namespace {

constexpr int kDotsAcross = 2;
constexpr int kDotsDown = 3;
// libchafa judges each cell as 8 x 8 pixels; its sextant symbols split those rows 3, 2, 3.
constexpr int kCellPixels = 8;
constexpr std::array<int, kDotsDown + 1> kDotRowEdges{0, 3, 5, 8};

// Sextant symbols by their six dots (bit 0 top left, 1 top right, 2 middle left ...
// 5 bottom right). The sextant block leaves out the four patterns that exist as
// blocks already: blank, left half, right half, full.
int sextantDots(char32_t ch) {
    switch (ch) {
    case U' ': return 0;
    case U'\u258C': return 21;
    case U'\u2590': return 42;
    case U'\u2588': return 63;
    default: break;
    }
    if (ch < 0x1FB00 || ch > 0x1FB3B) return -1;
    int dots = static_cast<int>(ch - 0x1FB00) + 1;
    if (dots >= 21) ++dots;
    if (dots >= 42) ++dots;
    return dots;
}

char32_t sextantSymbol(int dots) {
    switch (dots) {
    case 0: return U' ';
    case 21: return U'\u258C';
    case 42: return U'\u2590';
    case 63: return U'\u2588';
    default: break;
    }
    return static_cast<char32_t>(0x1FB00 + dots - 1 - (dots > 21 ? 1 : 0) - (dots > 42 ? 1 : 0));
}

}  // namespace

struct GraphicsCells::Canvas {
    ChafaCanvas* canvas = nullptr;
    int columns = 0, rows = 0;
    bool unicode = false;

    ~Canvas() { release(); }
    void release() {
        if (canvas) chafa_canvas_unref(canvas);
        canvas = nullptr;
    }

    ChafaCanvas* get(int c, int r, bool u) {
        if (canvas && c == columns && r == rows && u == unicode) return canvas;
        release();
        ChafaSymbolMap* symbols = chafa_symbol_map_new();
        if (u) {
            // All 64 patterns of six dots: sextants plus blank, full and half blocks.
            chafa_symbol_map_add_by_tags(symbols, static_cast<ChafaSymbolTags>(
                CHAFA_SYMBOL_TAG_SEXTANT | CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_SOLID | CHAFA_SYMBOL_TAG_VHALF));
        } else {
            chafa_symbol_map_add_by_tags(symbols, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_ASCII | CHAFA_SYMBOL_TAG_SPACE));
        }
        ChafaCanvasConfig* config = chafa_canvas_config_new();
        chafa_canvas_config_set_geometry(config, c, r);
        chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
        chafa_canvas_config_set_symbol_map(config, symbols);
        chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
        chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
        chafa_canvas_config_set_work_factor(config, 1.0f);
        canvas = chafa_canvas_new(config);
        chafa_canvas_config_unref(config);
        chafa_symbol_map_unref(symbols);
        columns = c;
        rows = r;
        unicode = u;
        return canvas;
    }
};

GraphicsCells::GraphicsCells() : canvas_(std::make_unique<Canvas>()) {
    // The pictures are small; worker threads would only compete with the program.
    chafa_set_n_threads(1);
}

GraphicsCells::~GraphicsCells() = default;

const std::vector<SymbolCell>& GraphicsCells::render(const platform::GraphicsScreen& screen, int columns,
                                                     int rows, bool unicode) {
    if (columns == columns_ && rows == rows_ && unicode == unicode_ && screen.width == width_ &&
        screen.height == height_ && screen.palette == palette_ && screen.pixels == pixels_)
        return cells_;
    columns_ = columns;
    rows_ = rows;
    unicode_ = unicode;
    width_ = screen.width;
    height_ = screen.height;
    palette_ = screen.palette;
    pixels_ = screen.pixels;

    cells_.assign(static_cast<std::size_t>(std::max(columns, 0)) * static_cast<std::size_t>(std::max(rows, 0)),
                  SymbolCell{U' ', 7, 0});
    const std::vector<std::uint8_t> dots = reducePicture(screen, columns * kDotsAcross, rows * kDotsDown);
    if (dots.empty()) return cells_;

    // Each colour number as the standard colour it shows, so that what comes back
    // from the symbol search maps back to a colour number exactly.
    std::array<std::array<std::uint8_t, 4>, 16> rgba{};
    for (int n = 0; n < 16; ++n) {
        const platform::Rgb c = platform::standardColor(nearestStandardColor(screen.palette[n]));
        rgba[n] = {c.r, c.g, c.b, 255};
    }

    const int background = nearestStandardColor(screen.palette[0]);
    const int imageWidth = columns * kCellPixels, imageHeight = rows * kCellPixels;
    const int dotsWide = columns * kDotsAcross;
    std::vector<std::uint8_t> image(static_cast<std::size_t>(imageWidth) * imageHeight * 4);
    for (int y = 0; y < imageHeight; ++y) {
        const int inCell = y % kCellPixels;
        int dotRow = 0;
        while (inCell >= kDotRowEdges[dotRow + 1]) ++dotRow;
        const std::size_t dotBase = static_cast<std::size_t>(y / kCellPixels * kDotsDown + dotRow) * dotsWide;
        std::uint8_t* out = &image[static_cast<std::size_t>(y) * imageWidth * 4];
        for (int x = 0; x < imageWidth; ++x, out += 4) {
            const auto& c = rgba[dots[dotBase + x / (kCellPixels / kDotsAcross)] & 15];
            out[0] = c[0];
            out[1] = c[1];
            out[2] = c[2];
            out[3] = c[3];
        }
    }

    ChafaCanvas* canvas = canvas_->get(columns, rows, unicode);
    chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, image.data(), imageWidth, imageHeight,
                                 imageWidth * 4);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            SymbolCell& cell = cells_[static_cast<std::size_t>(r) * columns + c];
            cell.ch = chafa_canvas_get_char_at(canvas, c, r);
            gint fg = 0, bg = 0;
            chafa_canvas_get_raw_colors_at(canvas, c, r, &fg, &bg);
            auto unpack = [](gint packed) {
                if (packed < 0) return 0;
                return nearestStandardColor(platform::Rgb{static_cast<std::uint8_t>(packed >> 16 & 0xFF),
                                                          static_cast<std::uint8_t>(packed >> 8 & 0xFF),
                                                          static_cast<std::uint8_t>(packed & 0xFF)});
            };
            cell.fg = static_cast<std::uint8_t>(unpack(fg));
            cell.bg = static_cast<std::uint8_t>(unpack(bg));
            // The symbol search may draw the screen's background with the foreground
            // colour. Turned around, lit dots are always drawn in the foreground, so a
            // terminal that shows bright colours only in the foreground still shows them.
            const int dots = sextantDots(cell.ch);
            if (dots >= 0 && cell.fg == background && cell.bg != background) {
                cell.ch = sextantSymbol(63 - dots);
                std::swap(cell.fg, cell.bg);
            }
        }
    }
    return cells_;
}

}  // namespace terminal
