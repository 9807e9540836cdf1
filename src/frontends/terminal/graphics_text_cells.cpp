/*
 * Places the graphics screen's character-shown strings on terminal cells and clears their pixels
 * for the symbols drawn underneath. placeGraphicsText maps each string to a cell, groups strings
 * with overlapping pixel rows into lines, gives each line its own row, then spreads each line's
 * strings across the columns without overlap.
 */
#include "frontends/terminal/graphics_text_cells.h"

#include <algorithm>
#include <cstdint>

#include "frontends/terminal/cell_painter.h"
#include "platform/cp437.h"

namespace terminal {

namespace {

// The prompt style draws its font at its own size (CGA) or at twice it.
constexpr const char* kPromptFont = "LITT";

// A string on its way to the cells, with the pixel rows its box spans.
struct Pending {
    std::int64_t top, bottom;   // pixel rows, bottom exclusive
    int row, column;
    PlacedText placed;
};

// This rounds down for non-negative v: pixel 100 of 200 over 25 rows gives row 12.
std::int64_t scaledDown(std::int64_t v, int cells, int pixels) { return v * cells / pixels; }

}  // namespace

bool shownAsText(const platform::GraphicsText& text) {
    if (text.font == platform::kBitmapFontName) return true;
    const platform::Magnification& m = text.size;
    // Both axes must scale by more than zero and at most twice: 2/1 and 1/2 pass, and 3/1 does
    // not.
    const auto upToTwice = [](int mult, int div) { return mult > 0 && mult <= 2 * div; };
    return text.font == kPromptFont && upToTwice(m.multX, m.divX) && upToTwice(m.multY, m.divY);
}

std::vector<PlacedText> placeGraphicsText(const platform::GraphicsScreen& screen, const CellRect& picture,
                                          int columns, int rows) {
    std::vector<PlacedText> out;
    if (screen.width <= 0 || screen.height <= 0 || picture.columns <= 0 || picture.rows <= 0 || columns <= 0 ||
        rows <= 0)
        return out;
    const int bg = nearestStandardColor(screen.palette[0]);
    std::vector<Pending> pending;
    for (const platform::GraphicsText& t : screen.texts) {
        if (!shownAsText(t) || t.text.empty()) continue;
        // bottom is at least top + 1, so a string of zero height still spans one pixel row and can
        // join a line.
        Pending p{t.y, std::int64_t{t.y} + std::max(t.height, 1), 0, 0, {}};
        const std::int64_t middle = std::clamp<std::int64_t>(std::int64_t{t.y} + t.height / 2, 0, screen.height - 1);
        p.row = picture.top + static_cast<int>(scaledDown(middle, picture.rows, screen.height));
        // The nearest cell boundary to the left end.
        const std::int64_t left = std::clamp<std::int64_t>(t.x, 0, screen.width);
        // This rounds left * columns / width to the nearest cell, halves going up. With 640 pixels
        // over 80 columns, x 4 lands at column 1 and x 3 at column 0.
        p.column = picture.left + static_cast<int>((2 * left * picture.columns + screen.width) / (2 * screen.width));
        // One character per byte, so the text's length counts terminal cells.
        for (const char c : t.text) p.placed.text += platform::cp437ToUnicode(static_cast<std::uint8_t>(c));
        p.placed.fg = nearestStandardColor(screen.palette[static_cast<std::size_t>(t.color) & 15]);
        p.placed.bg = bg;
        pending.push_back(std::move(p));
    }
    std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) { return a.top < b.top; });

    // Lines: runs of strings whose pixel rows overlap.
    std::vector<std::vector<Pending*>> lines;
    std::int64_t lineBottom = 0;
    for (Pending& p : pending) {
        // A string starts a new line only at or below every pixel row the current line reaches.
        // The pointers stay valid because pending no longer changes.
        if (lines.empty() || p.top >= lineBottom) {
            lines.emplace_back();
            lineBottom = p.bottom;
        }
        lines.back().push_back(&p);
        lineBottom = std::max(lineBottom, p.bottom);
    }
    // One row a line, in order down, then up as far as the terminal's bottom needs.
    std::vector<int> lineRow(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int row = 0;
        for (const Pending* p : lines[i]) row = std::max(row, p->row);
        lineRow[i] = i == 0 ? row : std::max(row, lineRow[i - 1] + 1);
    }
    // Going up from the bottom, each line is held at least one row above the next, and the last at
    // rows - 1. Three lines all asking for row 24 of 25 become 24, 25, 26, then 22, 23, 24.
    for (std::size_t i = lines.size(); i-- > 0;)
        lineRow[i] = std::min(lineRow[i], i + 1 == lines.size() ? rows - 1 : lineRow[i + 1] - 1);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lineRow[i] < 0) continue;   // more lines than the terminal has rows
        std::vector<Pending*>& line = lines[i];
        std::stable_sort(line.begin(), line.end(), [](const Pending* a, const Pending* b) { return a->column < b->column; });
        std::vector<int> at(line.size());
        for (std::size_t k = 0; k < line.size(); ++k) {
            // Each string starts at its own column or where the one before it ends, whichever is
            // later.
            const int previousEnd = k == 0 ? 0 : at[k - 1] + static_cast<int>(line[k - 1]->placed.text.size());
            at[k] = std::max(line[k]->column, previousEnd);
        }
        // From the right, each string moves left so it ends where the next begins, or at columns,
        // but never past column 0. In 80 columns, a 10-character string at 75 moves to 70.
        for (std::size_t k = line.size(); k-- > 0;) {
            const int length = static_cast<int>(line[k]->placed.text.size());
            const int limit = k + 1 == line.size() ? columns : at[k + 1];
            at[k] = std::max(0, std::min(at[k], limit - length));
        }
        for (std::size_t k = 0; k < line.size(); ++k) {
            PlacedText placed = std::move(line[k]->placed);
            placed.row = lineRow[i];
            placed.column = at[k];
            // Cut at the terminal's edge, and where the next string begins.
            const int end = k + 1 == line.size() ? columns : at[k + 1];
            placed.text.resize(static_cast<std::size_t>(std::clamp(end - placed.column, 0, static_cast<int>(placed.text.size()))));
            out.push_back(std::move(placed));
        }
    }
    return out;
}

std::vector<std::uint8_t> pixelsWithoutText(const platform::GraphicsScreen& screen) {
    std::vector<std::uint8_t> pixels = screen.pixels;
    const std::int64_t w = screen.width, h = screen.height;
    // On a bad size or too few pixels the copy comes back unchanged, so the loop below can index
    // all w * h pixels.
    if (w <= 0 || h <= 0 || pixels.size() < static_cast<std::size_t>(w * h)) return pixels;
    for (const platform::GraphicsText& t : screen.texts) {
        if (!shownAsText(t)) continue;
        // The box grows by one pixel on each side and is clipped to the screen. A box left empty
        // by clipping clears nothing.
        const std::int64_t x0 = std::max<std::int64_t>(0, std::int64_t{t.x} - 1);
        const std::int64_t y0 = std::max<std::int64_t>(0, std::int64_t{t.y} - 1);
        const std::int64_t x1 = std::min(w, std::int64_t{t.x} + t.width + 1);
        const std::int64_t y1 = std::min(h, std::int64_t{t.y} + t.height + 1);
        for (std::int64_t y = y0; y < y1; ++y)
            if (x0 < x1) std::fill(pixels.begin() + y * w + x0, pixels.begin() + y * w + x1, std::uint8_t{0});
    }
    return pixels;
}

}  // namespace terminal
