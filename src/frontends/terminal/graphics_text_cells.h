#pragma once
// The strings on the graphics screen that the terminal shows as its own characters
// where the picture is drawn in symbols: a smear of dots at 80 x 25 becomes readable
// text. Those are the prompt font's strings at up to twice its own size (the prompt
// style) and the bitmap font's; the signs stay pictures.
//
// Each string goes to the cells nearest its box: the row of its middle, the column of
// its left end. Strings whose boxes share pixel rows form a line; lines keep their order
// down the screen, one terminal row each (rows of 8 pixels can be closer than a cell
// is tall), moved up together as far as the bottom of the terminal needs. Within a
// line the strings keep their order across, each starting after the one before and
// moved left as far as the right edge needs: a string may reach past the picture into
// the terminal's margins, and one longer than the terminal is cut at its edge. Pure
// arithmetic, no terminal needed.
#include <string>
#include <vector>

#include "frontends/terminal/picture_fit.h"
#include "platform/screen_model.h"

namespace terminal {

struct PlacedText {
    int row = 0, column = 0;     // 0-based terminal cell of its first character
    std::u32string text;
    int fg = 7, bg = 0;          // standard PC colour numbers
    friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

// Whether the terminal shows this string as characters.
bool shownAsText(const platform::GraphicsText& text);

// The strings of screen that are shown as characters, placed in a terminal of
// columns x rows whose picture of the screen takes the cells of picture.
std::vector<PlacedText> placeGraphicsText(const platform::GraphicsScreen& screen, const CellRect& picture,
                                          int columns, int rows);

// The screen's pixels with those strings taken away (their boxes cleared to colour 0,
// a pixel more all round), for the symbols drawn under the characters.
std::vector<std::uint8_t> pixelsWithoutText(const platform::GraphicsScreen& screen);

}  // namespace terminal
