#pragma once
// Text on the graphics screen: the font table, registering font images and installing
// font files, text style, justification, user scale, and drawing strings in a stroked
// font or in the 8 x 8 bitmap font (font 0).
#include <cstddef>
#include <cstdint>

namespace fonts {

// Font places 1-20; 1-10 are named from the start: TRIP LITT SANS GOTH SCRI SIMP TSCR
// LCOM EURO BOLD. Font 0 is the bitmap font.
inline constexpr int kFontPlaces = 20;

// Checks an image held in memory for the rest of the run and gives it the place of
// its header name: the place's number, negative on error.
int registerfarbgifont(const std::uint8_t* image, std::size_t size);
// Names a font file to be read at its first selection; changes the caller's string
// (trailing blanks cut, capitals). The place's number, negative when all are taken.
int installuserfont(char* name);
void settextstyle(int font, int direction, int size);
void settextjustify(int horizontal, int vertical);
void setusercharsize(int multX, int divX, int multY, int divY);
void outtextxy(int x, int y, const char* text);

// Start-of-run state: only the ten built-in names, nothing registered or installed.
void resetFonts();

}  // namespace fonts
