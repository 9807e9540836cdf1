#pragma once
// How a line of signs is fitted to the screen, so that every sign of it is seen.
//
// The line is one row at the largest magnification from handSize down to 1 at which
// the row's measured width (the font's widths summed, times the magnification) is no
// wider than the screen; a line that fits at handSize is that one row at handSize.
// When it is too wide even at 1, it is broken at magnification 1 into as many rows as
// it needs: at spaces (the spaces where a row breaks are not drawn), and within a word
// only when the word is wider than a whole row, which it then starts. Only when those
// rows would be more than the screen's height holds at the font's height each is every
// row filled to the width, words broken wherever a row is full.
#include <array>
#include <string_view>

#include "fonts/font_image.h"

namespace signs {

// The longest line the fitting takes: longer ones are cut here.
inline constexpr int kSignRowsMax = 40;

// Characters [begin, end) of the line.
struct RowSpan {
    int begin = 0, end = 0;
    bool operator==(const RowSpan&) const = default;
};

struct SignRows {
    int magnification = 1;
    int count = 0;                               // at least 1
    std::array<RowSpan, kSignRowsMax> rows{};    // a row holds one sign at the least
};

SignRows fitSignRows(std::string_view line, const fonts::StrokeSection& font, int handSize, int screenWidth,
                     int screenHeight);

// The y of the centre of row i of count rows, fontHeight pixels high: a single row at
// handY; more rows spaced by 6/5 of their height, closer when the screen's height has
// no room for that (overlapping only when even filled rows are too many for it), the
// whole block centred on handY and kept on the screen.
int signRowY(int i, int count, int handY, int fontHeight, int screenHeight);

}  // namespace signs
