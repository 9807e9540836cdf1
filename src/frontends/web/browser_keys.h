#pragma once
// A page's keydown events as the PC keyboard's keys. The page passes the event's `key`
// (the character typed, or the key's name: "Enter", "ArrowUp", "F1" ...) and its
// modifiers. Taken: printable characters (code page 437 beyond ASCII with scan code 0,
// as typed on the PC's numeric pad), Enter, Esc, Backspace, Tab and Shift+Tab, the
// arrows, Home, End, PgUp, PgDn, Ins, Del and F1 (the program's help key). Everything
// else stays the browser's: keys with Ctrl, Alt or Meta (its shortcuts; AltGr, which
// some systems report as Ctrl+Alt, still types its character), F2 to F12, and keys
// without a PC meaning.
#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace web {

struct BrowserKey {
    std::string_view key;   // KeyboardEvent.key, UTF-8
    bool ctrl = false, alt = false, shift = false, meta = false;
};

std::optional<platform::PcKey> pcKeyFor(const BrowserKey& event);

}  // namespace web
