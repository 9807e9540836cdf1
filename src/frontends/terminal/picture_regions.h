#pragma once
// The parts of a picture box (a grid of terminal cells) that hold the drawing, and the
// cell arithmetic of sending only those: a sign screen is one background colour with a
// sign in the middle and a line of text at the bottom, so a few small pictures show
// it all. Pure arithmetic, no terminal needed.
#include <cstdint>
#include <vector>

namespace terminal {

// A rectangle of cells, 0-based within the box.
struct Cells {
    int column = 0, row = 0, columns = 0, rows = 0;
    bool empty() const { return columns <= 0 || rows <= 0; }
    friend bool operator==(const Cells&, const Cells&) = default;
};

bool overlap(const Cells& a, const Cells& b);

// The parts of a with no cell of b: at most four rectangles (the rows above and below
// b, then the columns beside it).
std::vector<Cells> subtract(const Cells& a, const Cells& b);

// The parts of the drawing, given which cells hold some of it (columns x rows, row-major):
// runs of rows with a lit cell, each cut where two or more empty columns part the
// drawing, and shrunk to the rows that hold it. Each is then made a whole multiple of
// rowMultiple rows (grown down where the box has room, else up), and parts that then
// overlap are joined into the rectangle around them.
std::vector<Cells> drawingRegions(const std::vector<std::uint8_t>& lit, int columns, int rows, int rowMultiple);

// cells grown to a whole multiple of rowMultiple rows within a box of boxRows rows: down
// while there is room, then up.
Cells alignRows(Cells cells, int rowMultiple, int boxRows);

}  // namespace terminal
