#pragma once
// The text cursor and blinking as a VGA shows them.
//
// The cursor shape holds the start scan line in its high byte and the end line in its
// low byte, with values for the 8-line cell of the CGA (the normal underline 0x0607,
// the block 0x0007); bit 0x2000 hides it. The VGA's cells are 16 lines (0-15), and it
// converts the values the way its BIOS does for programs written for 8-line cells:
//   - start after end, or start beyond line 15: no cursor (the end is cut to 15);
//   - a cursor that ends in the top four lines (end <= 3) keeps its lines;
//   - a tall one (end - start >= 3) reaches down to line 15, from its start when that
//     is in the top three lines, else from the middle (line 8);
//   - a thin one (one to three lines) keeps its thickness and ends on line 14, one
//     above the bottom: the normal underline 6-7 becomes 13-14, as on a VGA.
// The cursor is drawn in the foreground colour of the cell under it.
//
// Blinking follows the VGA's 70 Hz frames: the cursor is on for 16 frames and off for
// 16 (about 229 ms each); characters with the blink bit (attribute bit 7) are shown
// for 32 frames and hidden for 32. Elapsed time is what the frontend counts from any
// start it likes.
#include <cstdint>
#include <optional>

namespace picture {

struct CursorLines {
    int first = 0, last = 0;   // scan lines of a 16-line cell, inclusive
    friend bool operator==(const CursorLines&, const CursorLines&) = default;
};

std::optional<CursorLines> cursorLines(std::uint16_t shape);

bool cursorBlinkOn(std::uint64_t elapsedMs);
bool textBlinkOn(std::uint64_t elapsedMs);
// Milliseconds from elapsedMs until the next change of either phase (at least 1).
std::uint64_t msUntilBlinkChange(std::uint64_t elapsedMs);

}  // namespace picture
