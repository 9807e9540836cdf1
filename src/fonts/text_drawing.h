#pragma once
// Text on the graphics screen: the font table, registering font images and installing
// font files, text style, justification, user scale, and drawing strings in a stroked
// font or in the 8 x 8 bitmap font (font 0).
//
// Failures leave their graphics error pending for platform::graphresult(). A font that
// cannot be had (a missing or refused file, an unnamed place) is replaced by the bitmap
// font at size 1, so text always comes out.
#include <cstddef>
#include <cstdint>

namespace fonts {

// Font places 1-20; 1-10 are named from the start: TRIP LITT SANS GOTH SCRI SIMP TSCR
// LCOM EURO BOLD. Font 0 is the bitmap font.
inline constexpr int kFontPlaces = 20;

// Checks an image held in memory for the rest of the run and gives it the place of
// its header name: the place's number, negative on error.
int registerFontImage(const std::uint8_t* image, std::size_t size);
// Names a font file to be read at its first selection; changes the caller's string
// (trailing blanks cut, capitals). The place's number, negative when all are taken.
int installuserfont(char* name);
// Selects a font. A place without its font yet reads NAME.CHR from the current
// directory (1 to 32,767 bytes, its header naming this place); a font read from a file
// lasts until the graphics session ends. Text is always horizontal: direction is not
// used. Stroked sizes: 0 the user scale; 1-10 the steps 1/2, 2/3, 3/4, 1, 4/3, 5/3, 2,
// 8/3, 3, 4 (4 the font's own size, 7 twice it); others are taken as the nearest of 1
// and 10. The bitmap font's size n draws every dot n x n, n from 1 to 10 likewise.
void settextstyle(int font, int direction, int size);
// Horizontal 0 left, 1 centre, 2 right; vertical 0 bottom, 1 centre, 2 top. Other
// values are refused and change nothing.
void settextjustify(int horizontal, int vertical);
// The user scale, multX/divX across and multY/divY down; a divisor of 0 counts as 1.
// Applies at once to a stroked font in use and to later selections with size 0.
void setusercharsize(int multX, int divX, int multY, int divY);
// Draws text in the current colour, font and justification; y is where the origin
// line of the text comes to lie (for the bitmap font, the row under its cells). The
// string is kept beside the pixels (platform::recordGraphicsText) with its box: from
// the top of the capitals to the bottom of the descenders (the bitmap font: its cells),
// the advance widths across.
void outtextxy(int x, int y, const char* text);

// Start-of-run state: only the ten built-in names, nothing registered or installed,
// the bitmap font at size 1, user scale 1/1, left/top justification.
void resetFonts();

}  // namespace fonts
