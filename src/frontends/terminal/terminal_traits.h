#pragma once
// What the terminal can show, as libchafa's terminal database and the environment
// tell it: the pixel protocols it is known to speak, and whether it is known to draw
// the sextant symbols itself (kitty, WezTerm, foot, Ghostty), or known to show them
// in fonts that often lack braille (xterm, which sets XTERM_VERSION: with the X
// server's core fonts, unless started with -fa). Inside tmux or screen nothing is
// known of the terminal outside, so nothing is claimed.
#include <optional>

#include "frontends/terminal/command_line.h"
#include "frontends/terminal/graphics_cells.h"
#include "frontends/terminal/pixel_picture.h"
#include "frontends/terminal/terminal_query.h"

namespace terminal {

struct TerminalTraits {
    bool sixel = false, kitty = false, iterm2 = false;
    bool drawsSextants = false;
    bool poorUnicodeFonts = false;
};

// envp: the environment, a null-terminated array of NAME=VALUE.
TerminalTraits traitsFromEnvironment(char** envp);

// The symbols for the graphics screen where no pixel protocol is used: sextants where
// the terminal draws them, quadrants where its fonts may lack braille (the block
// elements are in far more fonts, and xterm draws them itself where its font has
// none), braille (in nearly every font) otherwise.
SymbolSet chooseSymbols(const TerminalTraits& traits);

// The pixel protocol to draw the graphics screen with, none for symbols: the user's
// choice when made, else what the terminal answered (kitty before sixel) or what the
// terminal database knows of it.
std::optional<PixelMode> choosePixelMode(GraphicsChoice choice, const QueryAnswers& answers,
                                         const TerminalTraits& traits);

}  // namespace terminal
