#include "frontends/terminal/picture_fit.h"

#include <algorithm>

namespace terminal {

bool largeEnough(int termColumns, int termRows) {
    return termColumns >= kMinColumns && termRows >= kMinRows;
}

CellRect placeTextScreen(int termColumns, int termRows) {
    return CellRect{std::max(0, (termColumns - kMinColumns) / 2), std::max(0, (termRows - kMinRows) / 2),
                    kMinColumns, kMinRows};
}

CellRect fitPicture(int termColumns, int termRows) {
    if (termColumns <= 0 || termRows <= 0) return {};
    // Width in cells is 8/3 of the height; the rounding keeps it within the terminal.
    int rows = std::min(termRows, termColumns * 3 / 8);
    if (rows < 1) rows = 1;
    const int columns = std::min(termColumns, (rows * 8 + 1) / 3);
    return CellRect{(termColumns - columns) / 2, (termRows - rows) / 2, columns, rows};
}

}  // namespace terminal
