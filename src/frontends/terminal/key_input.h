#pragma once
// Terminal input as the PC keyboard's key words. Printable characters, Enter, Esc,
// Backspace (both 8 and 127), Tab, Shift+Tab, the arrows, Home End PgUp PgDn Ins Del,
// F1-F10, Ctrl+letter, and Alt+letter or digit (which a terminal sends as Esc and
// the key); a character of code page 437 beyond ASCII comes with scan code 0, as
// typed on the PC's numeric pad. A lone Esc is answered at once. Escape sequences
// the terminal sends for keys the PC does not have are read whole and dropped.
// Ctrl+C, Ctrl+Z and Ctrl+\ stay the terminal's signals (see terminal_session.h);
// Ctrl+L is the frontend's own: redraw the whole terminal.
#include <optional>

#include "platform/host.h"

namespace terminal {

struct KeyEvent {
    // Nothing: no input waiting. Ignored: input without a PC key.
    enum class Kind { Nothing, Ignored, Key, Resize, Redraw } kind = Kind::Nothing;
    platform::BiosKey key = 0;
};

// Decodes one input among those already arrived, without waiting (beyond the moment
// the rest of an escape sequence takes). Needs the terminal session.
KeyEvent readKeyEvent();

}  // namespace terminal
