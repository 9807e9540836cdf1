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

// A cell's six dots as bits: 0 top left, 1 top right, 2 middle left ... 5 bottom right.
constexpr int kLeftColumn = 1 | 4 | 16, kRightColumn = 2 | 8 | 32;
constexpr int kTopRow = 3, kMiddleRow = 12, kBottomRow = 48;

// The sextant block leaves out the four patterns that exist as blocks already:
// blank, left half, right half, full.
int sextantDots(char32_t ch) {
    switch (ch) {
    case U' ': return 0;
    case U'\u258C': return kLeftColumn;
    case U'\u2590': return kRightColumn;
    case U'\u2588': return 63;
    default: break;
    }
    if (ch < 0x1FB00 || ch > 0x1FB3B) return -1;
    int dots = static_cast<int>(ch - 0x1FB00) + 1;
    if (dots >= kLeftColumn) ++dots;
    if (dots >= kRightColumn) ++dots;
    return dots;
}

char32_t sextantSymbol(int dots) {
    switch (dots) {
    case 0: return U' ';
    case kLeftColumn: return U'\u258C';
    case kRightColumn: return U'\u2590';
    case 63: return U'\u2588';
    default: break;
    }
    return static_cast<char32_t>(0x1FB00 + dots - 1 - (dots > kLeftColumn ? 1 : 0) - (dots > kRightColumn ? 1 : 0));
}

// An ASCII character that looks like the lit dots: lines as - _ | / \, where lines
// meet +, single dots as ' and ., anything fuller as # or *.
char asciiForDots(int dots) {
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

}  // namespace

struct GraphicsCells::Canvas {
    ChafaCanvas* canvas = nullptr;
    int columns = 0, rows = 0;

    ~Canvas() { release(); }
    void release() {
        if (canvas) chafa_canvas_unref(canvas);
        canvas = nullptr;
    }

    ChafaCanvas* get(int c, int r) {
        if (canvas && c == columns && r == rows) return canvas;
        release();
        ChafaSymbolMap* symbols = chafa_symbol_map_new();
        // All 64 patterns of six dots: sextants plus blank, full and half blocks.
        chafa_symbol_map_add_by_tags(symbols, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SEXTANT | CHAFA_SYMBOL_TAG_SPACE |
                                                                            CHAFA_SYMBOL_TAG_SOLID | CHAFA_SYMBOL_TAG_VHALF));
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
    const std::size_t dotsWide = static_cast<std::size_t>(columns) * kDotsAcross;
    auto dotAt = [&](int column, int row, int bit) {
        return dots[(static_cast<std::size_t>(row) * kDotsDown + bit / kDotsAcross) * dotsWide +
                    static_cast<std::size_t>(column) * kDotsAcross + bit % kDotsAcross];
    };

    // Each colour number as the standard colour it shows.
    std::array<int, 16> standard{};
    for (int n = 0; n < 16; ++n) standard[n] = nearestStandardColor(screen.palette[n]);
    const int background = standard[0];

    if (!unicode) {
        // The lit dots as one ASCII character in the cell's most common lit colour.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                int pattern = 0;
                std::array<int, 16> counts{};
                for (int bit = 0; bit < kDotsAcross * kDotsDown; ++bit) {
                    const int n = dotAt(c, r, bit) & 15;
                    if (n == 0) continue;
                    pattern |= 1 << bit;
                    ++counts[n];
                }
                const int fg = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
                cells_[static_cast<std::size_t>(r) * columns + c] =
                    SymbolCell{static_cast<char32_t>(asciiForDots(pattern)), static_cast<std::uint8_t>(standard[fg]),
                               static_cast<std::uint8_t>(background)};
            }
        return cells_;
    }

    // The dots as an image of 8 x 8 pixels a cell, in the standard colours, so that
    // the colours coming back from the symbol search map back exactly.
    std::array<std::array<std::uint8_t, 4>, 16> rgba{};
    for (int n = 0; n < 16; ++n) {
        const platform::Rgb c = platform::standardColor(standard[n]);
        rgba[n] = {c.r, c.g, c.b, 255};
    }
    const int imageWidth = columns * kCellPixels, imageHeight = rows * kCellPixels;
    std::vector<std::uint8_t> image(static_cast<std::size_t>(imageWidth) * imageHeight * 4);
    for (int y = 0; y < imageHeight; ++y) {
        const int inCell = y % kCellPixels;
        int dotRow = 0;
        while (inCell >= kDotRowEdges[dotRow + 1]) ++dotRow;
        std::uint8_t* out = &image[static_cast<std::size_t>(y) * imageWidth * 4];
        for (int x = 0; x < imageWidth; ++x, out += 4) {
            const int dotColumn = x % kCellPixels * kDotsAcross / kCellPixels;
            const auto& c = rgba[dotAt(x / kCellPixels, y / kCellPixels, dotRow * kDotsAcross + dotColumn) & 15];
            std::copy(c.begin(), c.end(), out);
        }
    }

    ChafaCanvas* canvas = canvas_->get(columns, rows);
    chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, image.data(), imageWidth, imageHeight,
                                 imageWidth * 4);
    auto unpack = [](gint packed) {
        if (packed < 0) return 0;
        return nearestStandardColor(platform::Rgb{static_cast<std::uint8_t>(packed >> 16 & 0xFF),
                                                  static_cast<std::uint8_t>(packed >> 8 & 0xFF),
                                                  static_cast<std::uint8_t>(packed & 0xFF)});
    };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            SymbolCell& cell = cells_[static_cast<std::size_t>(r) * columns + c];
            cell.ch = chafa_canvas_get_char_at(canvas, c, r);
            gint fg = 0, bg = 0;
            chafa_canvas_get_raw_colors_at(canvas, c, r, &fg, &bg);
            cell.fg = static_cast<std::uint8_t>(unpack(fg));
            cell.bg = static_cast<std::uint8_t>(unpack(bg));
            // The symbol search may draw the screen's background with the foreground
            // colour. Turned around, lit dots are always drawn in the foreground, so a
            // terminal that shows bright colours only in the foreground still shows them.
            const int shape = sextantDots(cell.ch);
            if (shape >= 0 && cell.fg == background && cell.bg != background) {
                cell.ch = sextantSymbol(63 - shape);
                std::swap(cell.fg, cell.bg);
            }
        }
    }
    return cells_;
}

}  // namespace terminal
