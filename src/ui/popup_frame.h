#pragma once
// Pop-up windows over the text screen. openPopup saves the rectangle (screen
// coordinates, corners inclusive) into the one process-wide save area, makes it the
// text window, clears it in the current colours and draws a double-line frame over
// columns left to right - 1: the window's last column stays blank. closePopup puts the
// saved cells back over the same rectangle and leaves the window as it is. There is
// one save area, so pop-ups do not nest: each openPopup replaces what it held.
#include <cstdint>

namespace ui {

// The frame in code page 437, clockwise from the top left: corner, top edge, corner,
// right edge, corner, bottom edge, corner, left edge.
inline constexpr std::uint8_t boxChars[8] = {201, 205, 187, 186, 188, 205, 200, 186};

void openPopup(int left, int top, int right, int bottom);
void closePopup(int left, int top, int right, int bottom);

// The clearing and the frame of openPopup alone, without saving: for a pop-up shown
// afresh over itself.
void drawPopupFrame(int left, int top, int right, int bottom);

}  // namespace ui
