/*
 * Maps PC colour numbers and characters onto ncurses cells. setup reads the terminal's colour
 * support and must run before put. put converts fg and bg to curses colours and finds or makes a
 * colour pair through pairFor's cache. It falls back to an ASCII look-alike when the character
 * cannot be shown, then writes one cell.
 */
#include "frontends/terminal/cell_painter.h"

#include <curses.h>
#include <wchar.h>

#include <climits>

namespace terminal {

namespace {

// PC colour order (black blue green cyan red magenta brown grey) to the terminal's.
constexpr std::array<short, 8> kPcToCurses{COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                           COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

}  // namespace

int nearestStandardColor(platform::Rgb rgb) {
    int best = 0;
    // Uses squared RGB distance; the strict < keeps the lowest colour number on a tie.
    long bestDistance = LONG_MAX;
    for (int c = 0; c < 16; ++c) {
        const platform::Rgb s = platform::standardColor(c);
        const long dr = rgb.r - s.r, dg = rgb.g - s.g, db = rgb.b - s.b;
        const long d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

char asciiLookAlike(char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F) return static_cast<char>(ch);
    // The single and double straight lines are tested before the box-drawing range, which would
    // otherwise turn them into '+'.
    if (ch == 0x2500 || ch == 0x2550) return '-';
    if (ch == 0x2502 || ch == 0x2551) return '|';
    if (ch >= 0x2500 && ch <= 0x257F) return '+';
    if (ch >= 0x2580 && ch <= 0x259F) return '#';
    if (ch == 0x00A0) return ' ';
    return '?';
}

void CellPainter::setup(bool unicode) {
    unicode_ = unicode;
    hasColor_ = has_colors();
    sixteen_ = hasColor_ && COLORS >= 16;
    maxPairs_ = hasColor_ ? COLOR_PAIRS : 0;
    nextPair_ = 1;
    // -1 marks a combination with no pair yet. The index is termFg * 16 + termBg, each 0 to 15.
    pairs_.fill(-1);
    // Pair 0 is fixed to the terminal's white on black, which is the PC's light grey on black.
    pairs_[COLOR_WHITE * 16 + COLOR_BLACK] = 0;
}

int CellPainter::pairFor(int termFg, int termBg) {
    short& pair = pairs_[termFg * 16 + termBg];
    // A refused or failed pair is not cached: the entry stays -1 and the cell shows in pair 0.
    if (pair < 0) {
        // Never more pairs than the terminal has: a combination past them shows in pair 0.
        if (nextPair_ >= maxPairs_ || nextPair_ > SHRT_MAX || init_pair(static_cast<short>(nextPair_), static_cast<short>(termFg), static_cast<short>(termBg)) == ERR)
            return 0;
        pair = static_cast<short>(nextPair_++);
    }
    return pair;
}

void CellPainter::put(int row, int column, char32_t ch, int fg, int bg, bool blink) {
    fg &= 15;
    bg &= 15;
    attr_t attrs = blink ? A_BLINK : A_NORMAL;
    short pair = 0;
    if (hasColor_) {
        int termFg = kPcToCurses[fg & 7], termBg = kPcToCurses[bg & 7];
        if (sixteen_) {
            // PC colour 9, light blue, becomes COLOR_BLUE + 8. Without sixteen colours, a bright
            // background simply loses bit 3.
            termFg += (fg & 8);
            termBg += (bg & 8);
        } else if (fg & 8) {
            attrs |= A_BOLD;
        }
        pair = static_cast<short>(pairFor(termFg, termBg));
    } else {
        // Without colour, any non-black background is shown as reverse video.
        if (bg != 0) attrs |= A_REVERSE;
        if (fg & 8) attrs |= A_BOLD;
    }

    wchar_t text[2] = {static_cast<wchar_t>(ch), L'\0'};
    // Control characters and anything not exactly one column wide also take the look-alike, so
    // each cell fills one terminal column.
    if (!unicode_ || ch < 0x20 || wcwidth(static_cast<wchar_t>(ch)) != 1)
        text[0] = static_cast<wchar_t>(static_cast<unsigned char>(asciiLookAlike(ch)));
    cchar_t cell;
    setcchar(&cell, text, attrs, pair, nullptr);
    mvadd_wch(row, column, &cell);
}

void CellPainter::putText(int row, int column, std::string_view text, int fg, int bg) {
    // Each byte is widened through unsigned char, so bytes 0x80 to 0xFF become U+0080 to U+00FF
    // rather than negative values.
    for (char c : text) put(row, column++, static_cast<unsigned char>(c), fg, bg);
}

}  // namespace terminal
