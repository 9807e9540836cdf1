#pragma once
// The PC text console, keyboard, cursor and timer on the 80 x 25 colour text screen.
// Positions are 1-based (column, row); gotoxy and output are relative to the text
// window, window/gettext/puttext take screen coordinates. Characters are code page 437.
// Output advances the cursor: "\n" one row down in the same column, "\r" to the
// window's left edge; past the right edge text goes on in the next row, past the
// last row the window scrolls up. The Host is handed the model only when the program
// waits (getch, bioskey, kbhit, delay).
#include <cstddef>
#include <cstdint>
#include <span>

#include "host.h"

namespace platform {

inline constexpr std::uint16_t hiddenCursorShape = 0x2000;

void window(int left, int top, int right, int bottom);  // ignored unless inside the screen
void gotoxy(int x, int y);                               // ignored outside the window
int wherex();                                            // cursor column in the window
int wherey();                                            // cursor row in the window
void clrscr();
void clreol();
void textcolor(int color);        // 0-15 (higher bits kept as the PC keeps them: blink bit)
void textbackground(int color);   // only the low three bits count
void textattr(int attribute);

void cputs(const char* text);
// printf-style output to the console. The format must be a literal: data never
// becomes a format string (the compiler checks this).
[[gnu::format(printf, 1, 2)]] void cprintf(const char* format, ...);
void putch(int ch);               // character 7 only sounds the bell

// Rectangles in screen coordinates, two bytes a cell (character, attribute), rows top
// to bottom. Returns false and does nothing when the rectangle is off the screen or
// the buffer is too small.
bool gettext(int left, int top, int right, int bottom, std::span<std::uint8_t> buffer);
bool puttext(int left, int top, int right, int bottom, std::span<const std::uint8_t> buffer);

int getch();                      // waits; the key's character, 0 for a key without one
int kbhit();                      // non-zero while a key waits; does not take it
BiosKey bioskey(int command);     // 0: wait and take; 1: peek (0 when none); 2: shift state (0)

std::uint16_t getCursorShape();
void setCursorShape(std::uint16_t shape);

void delay(unsigned milliseconds);

// Seconds since 1970, from the Host's clock (the C library's time()).
std::int64_t timeOfDay();

}  // namespace platform
