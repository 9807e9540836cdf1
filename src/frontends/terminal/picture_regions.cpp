/*
 * Finds the parts of a lit-cell grid worth sending and does the rectangle arithmetic on them.
 * drawingRegions scans bands of lit rows and cuts each band at wide gaps. alignRows then gives
 * each part a height that is a whole multiple, and overlapping parts are merged with around.
 * overlap and subtract compare cell rectangles, such as parts shown before against parts to be
 * shown.
 */
#include "frontends/terminal/picture_regions.h"

#include <algorithm>

namespace terminal {

namespace {

// Columns this many or more without the drawing part it in two.
constexpr int kPartingColumns = 2;

// The smallest rectangle holding both a and b.
Cells around(const Cells& a, const Cells& b) {
    const int left = std::min(a.column, b.column), top = std::min(a.row, b.row);
    const int right = std::max(a.column + a.columns, b.column + b.columns);
    const int bottom = std::max(a.row + a.rows, b.row + b.rows);
    return Cells{left, top, right - left, bottom - top};
}

}  // namespace

// Edges are half-open, so rectangles that only touch do not overlap, and an empty rectangle
// overlaps nothing.
bool overlap(const Cells& a, const Cells& b) {
    return !a.empty() && !b.empty() && a.column < b.column + b.columns && b.column < a.column + a.columns &&
           a.row < b.row + b.rows && b.row < a.row + a.rows;
}

// The pieces above and below span a's full width, and the side pieces span only the shared rows,
// so no two pieces overlap. For example, a={0,0,10,10} and b={3,4,2,2} give {0,0,10,4},
// {0,6,10,4}, {0,4,3,2} and {5,4,5,2}.
std::vector<Cells> subtract(const Cells& a, const Cells& b) {
    if (!overlap(a, b)) return a.empty() ? std::vector<Cells>{} : std::vector<Cells>{a};
    std::vector<Cells> out;
    const int top = std::max(a.row, b.row), bottom = std::min(a.row + a.rows, b.row + b.rows);
    if (a.row < top) out.push_back({a.column, a.row, a.columns, top - a.row});
    if (bottom < a.row + a.rows) out.push_back({a.column, bottom, a.columns, a.row + a.rows - bottom});
    if (a.column < b.column) out.push_back({a.column, top, b.column - a.column, bottom - top});
    if (b.column + b.columns < a.column + a.columns)
        out.push_back({b.column + b.columns, top, a.column + a.columns - (b.column + b.columns), bottom - top});
    return out;
}

Cells alignRows(Cells cells, int rowMultiple, int boxRows) {
    if (rowMultiple <= 1 || cells.empty()) return cells;
    // For example, row 20, rows 4, multiple 3 in a 25-row box: rows grows to 5 (ends at 25), then
    // row moves up to 19 with rows 6.
    while (cells.rows % rowMultiple != 0) {
        if (cells.row + cells.rows < boxRows) {
            ++cells.rows;
        } else if (cells.row > 0) {
            --cells.row;
            ++cells.rows;
        } else {
            break;   // the box itself is no whole multiple
        }
    }
    return cells;
}

std::vector<Cells> drawingRegions(const std::vector<std::uint8_t>& lit, int columns, int rows, int rowMultiple) {
    std::vector<Cells> regions;
    if (columns <= 0 || rows <= 0 || lit.size() < static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
        return regions;
    const auto at = [&](int c, int r) { return lit[static_cast<std::size_t>(r) * columns + c] != 0; };
    // Whether a cell of columns [c0, c1) and rows [r0, r1) holds some of the drawing.
    const auto anyLit = [&](int c0, int c1, int r0, int r1) {
        for (int r = r0; r < r1; ++r)
            for (int c = c0; c < c1; ++c)
                if (at(c, r)) return true;
        return false;
    };
    const auto rowLit = [&](int r) { return anyLit(0, columns, r, r + 1); };
    // Each pass takes one band of consecutive rows that hold some lit cell.
    for (int r = 0; r < rows;) {
        if (!rowLit(r)) {
            ++r;
            continue;
        }
        const int first = r;
        while (r < rows && rowLit(r)) ++r;
        const int last = r;   // exclusive
        const auto columnLit = [&](int c) { return anyLit(c, c + 1, first, last); };
        for (int c = 0; c < columns;) {
            if (!columnLit(c)) {
                ++c;
                continue;
            }
            const int left = c;
            int right = c + 1, gap = 0;
            // A single empty column does not part the drawing. right stays one past the last lit
            // column, so the trailing gap is left out. With lit columns 0, 1, 3, 6, the part is
            // [0,4) and scanning resumes at 6.
            for (++c; c < columns && gap < kPartingColumns; ++c) {
                if (columnLit(c)) {
                    right = c + 1;
                    gap = 0;
                } else {
                    ++gap;
                }
            }
            // The rows of this part that hold it.
            int top = last, bottom = first;
            // A part holds only some of the band's columns, so some of the band's rows may hold
            // none of it. The lit cell at column left keeps top below bottom.
            for (int y = first; y < last; ++y)
                for (int x = left; x < right; ++x)
                    if (at(x, y)) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y + 1);
                    }
            regions.push_back(alignRows(Cells{left, top, right - left, bottom - top}, rowMultiple, rows));
        }
    }
    // Growing may have made parts overlap: join them until none do.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < regions.size() && !joined; ++i)
            for (std::size_t k = i + 1; k < regions.size() && !joined; ++k)
                if (overlap(regions[i], regions[k])) {
                    regions[i] = alignRows(around(regions[i], regions[k]), rowMultiple, rows);
                    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(k));
                    joined = true;
                }
    }
    return regions;
}

}  // namespace terminal
