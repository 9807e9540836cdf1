#pragma once
// What the terminal can show, as libchafa's terminal database and the environment
// tell it: the pixel protocols it is known to speak, and whether it is known to draw
// the sextant symbols itself (kitty, WezTerm, foot, Ghostty). Inside tmux or screen
// nothing is known of the terminal outside, so nothing is claimed.
#include <optional>

#include "frontends/terminal/command_line.h"
#include "frontends/terminal/graphics_cells.h"
#include "frontends/terminal/pixel_picture.h"
#include "frontends/terminal/terminal_query.h"

namespace terminal {

struct TerminalTraits {
    bool sixel = false, kitty = false, iterm2 = false;
    bool drawsSextants = false;
};

// envp: the environment, a null-terminated array of NAME=VALUE.
TerminalTraits traitsFromEnvironment(char** envp);

// The symbols for the graphics screen where no pixel protocol is used: sextants where
// the terminal draws them, braille (in nearly every font) otherwise.
SymbolSet chooseSymbols(const TerminalTraits& traits);

// The pixel protocol to draw the graphics screen with, none for symbols: the user's
// choice when made, else what the terminal answered (kitty before sixel) or what the
// terminal database knows of it.
std::optional<PixelMode> choosePixelMode(GraphicsChoice choice, const QueryAnswers& answers,
                                         const TerminalTraits& traits);

}  // namespace terminal
