/*
 * Implements the console calls on the text screen held in the shared PC model. Every character of
 * output goes through writeByte, which first pulls the cursor back into the text window and then
 * writes, moves the cursor or scrolls. Positions given by the program are relative to the window,
 * while the cursor fields are kept in screen coordinates. The keyboard, delays and the clock go to
 * the Host; the key and delay calls pass it the model.
 */
#include "platform/console.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "platform/screen_model.h"

namespace platform {

namespace {

TextScreen& screen() { return pc().text; }

bool insideScreen(int left, int top, int right, int bottom) {
    // Screen coordinates run from 1 to 80 and from 1 to 25. For example, (1, 1, 80, 25) passes,
    // while a rectangle whose left edge is greater than its right edge fails.
    return 1 <= left && left <= right && right <= kTextColumns && 1 <= top && top <= bottom &&
           bottom <= kTextRows;
}

// The cursor always lies in the window; a model changed from outside is pulled back
// so that output can never land beyond it.
void keepCursorInWindow(TextScreen& t) {
    // The cursor column is kept between winLeft and winRight, and the cursor row between winTop
    // and winBottom.
    t.cursorX = std::clamp(t.cursorX, t.winLeft, t.winRight);
    t.cursorY = std::clamp(t.cursorY, t.winTop, t.winBottom);
}

void blankRow(TextScreen& t, int row, int fromColumn, int toColumn) {
    // Blank cells take the current attribute, so clearing shows the current background colour.
    for (int column = fromColumn; column <= toColumn; ++column) t.at(column, row) = {' ', t.attribute};
}

void scrollWindowUp(TextScreen& t) {
    // Each row takes the contents of the row below it, top to bottom, and only the window's
    // columns move.
    for (int row = t.winTop; row < t.winBottom; ++row)
        for (int column = t.winLeft; column <= t.winRight; ++column)
            t.at(column, row) = t.at(column, row + 1);
    blankRow(t, t.winBottom, t.winLeft, t.winRight);
}

void lineFeed(TextScreen& t) {
    if (t.cursorY < t.winBottom)
        ++t.cursorY;
    else
        scrollWindowUp(t);
}

void writeByte(std::uint8_t ch) {
    TextScreen& t = screen();
    keepCursorInWindow(t);
    switch (ch) {
    case '\n': lineFeed(t); break;
    case '\r': t.cursorX = t.winLeft; break;
    // Backspace moves the cursor left without erasing and stops at the window's left edge.
    case 8:
        if (t.cursorX > t.winLeft) --t.cursorX;
        break;
    // The bell writes no cell and leaves the cursor where it is.
    case 7: host().bell(); break;
    default:
        t.at(t.cursorX, t.cursorY) = {ch, t.attribute};
        // Writing the last column moves on at once, so a character in the window's
        // bottom-right corner scrolls the window.
        if (t.cursorX < t.winRight) {
            ++t.cursorX;
        } else {
            t.cursorX = t.winLeft;
            // Example: in a full-screen window, writing at column 80 of row 25 moves the cursor to
            // column 1 and scrolls, so the cursor stays in row 25.
            lineFeed(t);
        }
        break;
    }
}

}  // namespace

void window(int left, int top, int right, int bottom) {
    // Invalid rectangles leave the window and the cursor as they were. A valid one puts the cursor
    // at the new window's top-left corner.
    if (!insideScreen(left, top, right, bottom)) return;
    TextScreen& t = screen();
    t.winLeft = left;
    t.winTop = top;
    t.winRight = right;
    t.winBottom = bottom;
    t.cursorX = left;
    t.cursorY = top;
}

void gotoxy(int x, int y) {
    TextScreen& t = screen();
    // Example: after window(11, 5, 30, 10) the window is 20 x 6. gotoxy(1, 1) puts the cursor at
    // screen (11, 5), and gotoxy(21, 1) is ignored.
    const int width = t.winRight - t.winLeft + 1;
    const int height = t.winBottom - t.winTop + 1;
    if (x < 1 || x > width || y < 1 || y > height) return;
    t.cursorX = t.winLeft + x - 1;
    t.cursorY = t.winTop + y - 1;
}

// These are the inverse of gotoxy: screen position minus the window's corner, plus 1.
int wherex() { return screen().cursorX - screen().winLeft + 1; }
int wherey() { return screen().cursorY - screen().winTop + 1; }

void clrscr() {
    TextScreen& t = screen();
    // Only the window is cleared, with the current attribute, and the cursor goes to its top-left
    // corner.
    for (int row = t.winTop; row <= t.winBottom; ++row) blankRow(t, row, t.winLeft, t.winRight);
    t.cursorX = t.winLeft;
    t.cursorY = t.winTop;
}

void clreol() {
    TextScreen& t = screen();
    // Clamping first keeps the cleared span inside the window even when the model was changed from
    // outside.
    keepCursorInWindow(t);
    blankRow(t, t.cursorY, t.cursorX, t.winRight);
}

// The attribute byte: blink bit 7, background bits 4-6, foreground bits 0-3.
void textcolor(int color) {
    TextScreen& t = screen();
    // Background bits 4-6 are kept, and color & 0x8F keeps the foreground and the blink bit.
    // Example: attribute 0x1E with textcolor(4) gives 0x14; textcolor(0x84) gives 0x94, blinking.
    t.attribute = static_cast<std::uint8_t>((t.attribute & 0x70) | (color & 0x8F));
}

void textbackground(int color) {
    TextScreen& t = screen();
    // Blink and foreground are kept. Example: 0x1E with textbackground(2) gives 0x0E | 0x20 =
    // 0x2E.
    t.attribute = static_cast<std::uint8_t>((t.attribute & 0x8F) | ((color & 0x07) << 4));
}

void textattr(int attribute) { screen().attribute = static_cast<std::uint8_t>(attribute); }

void cputs(const char* text) {
    // A null string writes nothing.
    if (text == nullptr) return;
    for (const char* p = text; *p != '\0'; ++p) writeByte(static_cast<std::uint8_t>(*p));
}

void cprintf(const char* format, ...) {
    // Longer than the whole screen twice over; anything beyond is cut off.
    char buffer[4096];
    va_list args;
    va_start(args, format);
    // vsnprintf returns the length the whole output would have had, or a negative value on an
    // encoding error.
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length <= 0) return;
    // The formatted length, not the first zero byte: "%c" with 0 writes a cell too.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1);
    for (std::size_t i = 0; i < count; ++i) writeByte(static_cast<std::uint8_t>(buffer[i]));
}

void putch(int ch) { writeByte(static_cast<std::uint8_t>(ch)); }

bool gettext(int left, int top, int right, int bottom, std::span<std::uint8_t> buffer) {
    if (!insideScreen(left, top, right, bottom)) return false;
    // Two bytes a cell. Example: the whole 80 x 25 screen needs 4000 bytes.
    const std::size_t cells = static_cast<std::size_t>(right - left + 1) * (bottom - top + 1);
    if (buffer.size() < 2 * cells) return false;
    const TextScreen& t = screen();
    std::size_t i = 0;
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) {
            buffer[i++] = t.at(column, row).ch;
            buffer[i++] = t.at(column, row).attr;
        }
    return true;
}

bool puttext(int left, int top, int right, int bottom, std::span<const std::uint8_t> buffer) {
    if (!insideScreen(left, top, right, bottom)) return false;
    const std::size_t cells = static_cast<std::size_t>(right - left + 1) * (bottom - top + 1);
    if (buffer.size() < 2 * cells) return false;
    TextScreen& t = screen();
    std::size_t i = 0;
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) {
            // Cells are restored in the order gettext saved them; the cursor and attribute are
            // untouched.
            t.at(column, row).ch = buffer[i++];
            t.at(column, row).attr = buffer[i++];
        }
    return true;
}

int getch() {
    // The whole key is taken: a key without a character gives 0 and leaves nothing
    // behind for a later read.
    return host().waitKey(pc()) & 0xFF;
}

// Peeking leaves the key waiting for getch or bioskey(0).
int kbhit() { return host().peekKey(pc()).has_value() ? 1 : 0; }

BiosKey bioskey(int command) {
    switch (command) {
    case 0: return host().waitKey(pc());
    case 1: return host().peekKey(pc()).value_or(0);
    default: return 0;  // 2, the shift state: no shift key is ever reported held
    }
}

// The shape is stored as given; setTextMode in graphics.cpp resets it to 0x0607.
std::uint16_t getCursorShape() { return screen().cursorShape; }
void setCursorShape(std::uint16_t shape) { screen().cursorShape = shape; }

void delay(unsigned milliseconds) { host().pause(pc(), milliseconds); }

std::int64_t timeOfDay() { return host().timeOfDay(); }

}  // namespace platform
