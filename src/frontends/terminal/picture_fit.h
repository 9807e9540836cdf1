#pragma once
// Where things sit in a terminal of a given size. Terminal cells are taken to be
// twice as tall as they are wide: a 4:3 picture is 8 columns for every 3 rows.
// Pure arithmetic, no terminal needed.

namespace terminal {

inline constexpr int kMinColumns = 80;
inline constexpr int kMinRows = 25;

struct CellRect {
    int left = 0, top = 0;        // 0-based terminal cell of the top left corner
    int columns = 0, rows = 0;
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

bool largeEnough(int termColumns, int termRows);

// The 80 x 25 text screen, centred (offsets never negative).
CellRect placeTextScreen(int termColumns, int termRows);

// The largest 4:3 area that fits the terminal, centred; empty for an empty terminal.
CellRect fitPicture(int termColumns, int termRows);

}  // namespace terminal
