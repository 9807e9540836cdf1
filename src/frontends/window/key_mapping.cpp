/*
 * Turns SDL key and text events into PC key words. Key events give only keys without a character:
 * named keys, F1-F10, the keypad with Num Lock off, and Ctrl or Alt with a letter or digit.
 * Printable characters come from text events, decoded from UTF-8 and matched to ASCII or code page
 * 437. KeyReader sits between the two: a key event that gave a key makes it drop the next text
 * event, so one press never yields two keys.
 */
#include "frontends/window/key_mapping.h"

#include <string>

#include "platform/cp437.h"

namespace window {

namespace {

// A name that keyByName does not know gives nothing, so that key is dropped; "Ctrl+" with a digit
// other than those it names is an example.
std::optional<platform::PcKey> named(const char* name) { return platform::keyByName(name); }

// Keys of the keypad when Num Lock is off; with it on they type digits as text.
std::optional<platform::PcKey> keypadKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_KP_8: return named("Up");
    case SDLK_KP_2: return named("Down");
    case SDLK_KP_4: return named("Left");
    case SDLK_KP_6: return named("Right");
    case SDLK_KP_7: return named("Home");
    case SDLK_KP_1: return named("End");
    case SDLK_KP_9: return named("PgUp");
    case SDLK_KP_3: return named("PgDn");
    case SDLK_KP_0: return named("Ins");
    case SDLK_KP_PERIOD: return named("Del");
    default: return std::nullopt;
    }
}

std::optional<platform::PcKey> specialKey(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
    case SDLK_RETURN: case SDLK_RETURN2: case SDLK_KP_ENTER: return named("Enter");
    case SDLK_ESCAPE: return named("Esc");
    case SDLK_BACKSPACE: return named("Backspace");
    case SDLK_TAB:
        // Shift+Tab has no name to look up, so it is built directly with its scan code and
        // character 0.
        if ((modifiers & KMOD_SHIFT) != 0) return platform::PcKey{0x0F, 0};   // Shift+Tab
        return named("Tab");
    case SDLK_UP: return named("Up");
    case SDLK_DOWN: return named("Down");
    case SDLK_LEFT: return named("Left");
    case SDLK_RIGHT: return named("Right");
    case SDLK_HOME: return named("Home");
    case SDLK_END: return named("End");
    case SDLK_PAGEUP: return named("PgUp");
    case SDLK_PAGEDOWN: return named("PgDn");
    case SDLK_INSERT: return named("Ins");
    case SDLK_DELETE: return named("Del");
    default: break;
    }
    // F1 to F10 have consecutive key codes, so the name follows from the offset: SDLK_F3 gives
    // "F3". F11 and F12 lie outside this range.
    if (key >= SDLK_F1 && key <= SDLK_F10) return named(("F" + std::to_string(key - SDLK_F1 + 1)).c_str());
    // The keypad acts as arrows and editing keys only with Num Lock off. With it on, these keys
    // give nothing here and their digits arrive as text.
    if ((modifiers & KMOD_NUM) == 0) return keypadKey(key);
    return std::nullopt;
}

// The letter or digit a key event names, from the layout's key code.
char letterOrDigit(SDL_Keycode key) {
    // Zero means neither a letter nor a digit, which the caller's if treats as false.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<char>('a' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<char>('0' + (key - SDLK_0));
    return 0;
}

// One code point of UTF-8 text; a malformed sequence counts as one unknown character.
char32_t nextCodePoint(std::string_view s, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    // The lead byte tells how many continuation bytes follow: 0xxxxxxx none, 110xxxxx one,
    // 1110xxxx two, 11110xxx three. Any other lead byte, such as a stray continuation byte, is
    // malformed.
    const int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    // A bad or truncated sequence consumes only its first byte, so decoding starts again at the
    // next byte. The test requires the last continuation byte to lie within the string.
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= s.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For "é" (C3 A9), 0xC3 & 0x1F = 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        cp = cp << 6 | (byte(at + i) & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace

std::optional<platform::PcKey> keyForKeyEvent(SDL_Keycode key, Uint16 modifiers) {
    // F11 gives no key here, so it never reaches the program even when the caller does not filter
    // it.
    if (isFullScreenKey(key)) return std::nullopt;
    // AltGr types characters on many layouts: its text is what counts.
    const bool altGr = (modifiers & KMOD_MODE) != 0;
    const bool alt = (modifiers & KMOD_ALT) != 0 && !altGr;
    const bool ctrl = (modifiers & KMOD_CTRL) != 0 && !altGr;
    // A letter or digit without Ctrl or Alt gives no key, since its character comes as text. Alt
    // is tested first, so Ctrl+Alt+a asks for "Alt+a".
    if (const char c = letterOrDigit(key)) {
        if (alt) return named((std::string("Alt+") + c).c_str());
        if (ctrl) return named((std::string("Ctrl+") + c).c_str());
        return std::nullopt;
    }
    return specialKey(key, modifiers);
}

std::vector<platform::PcKey> keysForText(std::string_view utf8) {
    std::vector<platform::PcKey> keys;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, at);
        // Printable ASCII goes through keyForCharacter; a character it has no key for is dropped,
        // and continue skips the search below.
        if (cp >= 0x20 && cp < 0x7F) {
            if (auto key = platform::keyForCharacter(static_cast<unsigned char>(cp))) keys.push_back(*key);
            continue;
        }
        // Any other code point is looked up in code page 437's upper half by a linear scan. The
        // first match gives a key with scan code 0 and that byte; no match gives no key.
        for (int c = 128; c < 256; ++c)
            if (platform::cp437ToUnicode(static_cast<std::uint8_t>(c)) == cp) {
                keys.push_back(platform::PcKey{0, static_cast<std::uint8_t>(c)});
                break;
            }
    }
    return keys;
}

bool isFullScreenKey(SDL_Keycode key) { return key == SDLK_F11; }

std::optional<platform::PcKey> KeyReader::keyDown(SDL_Keycode key, Uint16 modifiers) {
    auto pcKey = keyForKeyEvent(key, modifiers);
    // Every key event resets the flag. One that gave a key arms the drop; one that gave none
    // disarms it, so the next text is kept.
    dropText_ = pcKey.has_value();
    return pcKey;
}

std::vector<platform::PcKey> KeyReader::text(std::string_view utf8) {
    // Only the single next text event is dropped; clearing the flag lets later text through.
    if (dropText_) {
        dropText_ = false;
        return {};
    }
    return keysForText(utf8);
}

}  // namespace window
