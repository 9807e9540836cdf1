#pragma once
// Writing cells into the terminal's virtual screen in the PC's colours. The PC's
// colour numbers become the terminal's: sixteen colours where it has them, else the
// eight base colours with bright foregrounds shown bold and bright backgrounds shown
// dark; on a terminal without colours, a light background becomes reverse video.
// Characters outside the locale's reach (a terminal that is not UTF-8) are shown as
// their nearest ASCII look-alike. ncurses sends only the cells that changed when the
// screen is refreshed, so a caller may write every cell on every frame.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/screen_model.h"

namespace terminal {

class CellPainter {
public:
    // Reads the terminal's colour support; call once the terminal session is up.
    // unicode: the locale encodes all of Unicode (UTF-8).
    void setup(bool unicode);
    bool unicode() const { return unicode_; }

    // One cell at a 0-based terminal row and column; fg 0-15, bg 0-15.
    void put(int row, int column, char32_t ch, int fg, int bg, bool blink = false);
    void putText(int row, int column, std::string_view text, int fg, int bg);

private:
    int pairFor(int termFg, int termBg);

    bool unicode_ = false;
    bool hasColor_ = false;
    bool sixteen_ = false;
    int maxPairs_ = 0;
    int nextPair_ = 1;
    std::array<short, 256> pairs_{};
};

// The standard PC colour (0-15) that shows rgb most closely.
int nearestStandardColor(platform::Rgb rgb);

// What an ASCII-only terminal shows for ch: itself when ASCII, lines and corners of
// frames as - | +, blocks and shades as #, anything else as ?.
char asciiLookAlike(char32_t ch);

}  // namespace terminal
