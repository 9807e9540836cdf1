#pragma once
// SDL's key and text events as the PC keyboard's key words.
//
// A key press that types a character arrives twice from SDL: as a key event and as
// text. Characters are taken from the text (so the user's keyboard layout decides what
// a key types); key events give the keys without a character: Enter, Esc, Backspace,
// Tab and Shift+Tab, the arrows, Home, End, PgUp, PgDn, Ins, Del, F1-F10 (also from
// the keypad when Num Lock is off, and its Enter), Ctrl+letter (and Ctrl+2, Ctrl+6),
// and Alt+letter or digit. A key event taken as such is followed by no key from the
// text it may also produce (Alt+A types "a" as text too): KeyReader pairs them. Text characters beyond ASCII become
// their code page 437 character with scan code 0, as typed on the PC's numeric pad;
// others are dropped. F11 is the window's (full screen) and never reaches the program;
// keys the PC does not have (F12, the Windows keys, media keys, unknown ones) are
// dropped.
#include <SDL_keycode.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace window {

// The key for a key event, or nothing when the key's character comes as text (or the
// key has no PC key).
std::optional<platform::PcKey> keyForKeyEvent(SDL_Keycode key, Uint16 modifiers);

// The keys for a text event's UTF-8 text, in order.
std::vector<platform::PcKey> keysForText(std::string_view utf8);

// Whether the key event is the window's full-screen key.
bool isFullScreenKey(SDL_Keycode key);

// Reads a window's key and text events in the order they come. SDL sends the text of a
// key press right after its key event, so the text after a key event taken as a key
// is that key's own and is dropped; any other key event ends the pairing.
class KeyReader {
public:
    std::optional<platform::PcKey> keyDown(SDL_Keycode key, Uint16 modifiers);
    std::vector<platform::PcKey> text(std::string_view utf8);

private:
    bool dropText_ = false;
};

}  // namespace window
