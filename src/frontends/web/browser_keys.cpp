/*
 * Turns a browser keydown's key string and modifiers into a PC key: a key holding exactly one code
 * point goes through UTF-8 decoding to an ASCII key or to the code page 437 byte with that
 * character, and any other key is looked up by name.
 */
#include "frontends/web/browser_keys.h"

#include <array>
#include <cstdint>

#include "platform/cp437.h"

namespace web {

namespace {

struct NamedKey {
    std::string_view browserName;
    std::string_view pcName;
};

// "Escape" and "Esc" both give Esc; a plain space has " " as its key and takes the character path,
// so only the name "Spacebar" reaches this entry.
constexpr std::array<NamedKey, 16> kNamedKeys{{
    {"Enter", "Enter"}, {"Escape", "Esc"}, {"Esc", "Esc"}, {"Backspace", "Backspace"},
    {"ArrowUp", "Up"}, {"ArrowDown", "Down"}, {"ArrowLeft", "Left"}, {"ArrowRight", "Right"},
    {"Home", "Home"}, {"End", "End"}, {"PageUp", "PgUp"}, {"PageDown", "PgDn"},
    {"Insert", "Ins"}, {"Delete", "Del"}, {"F1", "F1"}, {"Spacebar", "Space"},
}};

// The one code point of a UTF-8 text, or nothing when it holds more or is malformed.
std::optional<char32_t> singleCodePoint(std::string_view text) {
    // Example: "é" is C3 A9; C3 gives length 2 and value 0x03, then 0x03 << 6 | 0x29 = 0xE9. A
    // text longer than its lead byte announces, such as "Tab", gives nothing and falls to the
    // names.
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) { length = 1; value = lead; }
    else if ((lead & 0xE0) == 0xC0) { length = 2; value = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; value = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; value = lead & 0x07; }
    else return std::nullopt;
    if (text.size() != length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = value << 6 | (next & 0x3F);
    }
    return value;
}

std::optional<platform::PcKey> characterKey(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return platform::keyForCharacter(static_cast<unsigned char>(c));
    // Searches bytes 128 to 255 for the one whose character is c; the first match wins, with scan
    // code 0.
    for (int pc = 128; pc < 256; ++pc)
        if (platform::cp437ToUnicode(static_cast<std::uint8_t>(pc)) == c)
            return platform::PcKey{0, static_cast<std::uint8_t>(pc)};
    return std::nullopt;
}

}  // namespace

std::optional<platform::PcKey> pcKeyFor(const BrowserKey& event) {
    // Ctrl and Alt together count as AltGr; Meta, or Ctrl or Alt alone, leaves the key to the
    // browser.
    const bool altGraph = event.ctrl && event.alt;
    if (event.meta || ((event.ctrl || event.alt) && !altGraph)) return std::nullopt;

    if (const auto c = singleCodePoint(event.key)) return characterKey(*c);
    if (altGraph) return std::nullopt;   // only characters come through AltGr
    if (event.key == "Tab") return event.shift ? platform::PcKey{0x0F, 0} : platform::keyByName("Tab");
    for (const NamedKey& k : kNamedKeys)
        if (event.key == k.browserName) return platform::keyByName(k.pcName);
    return std::nullopt;
}

}  // namespace web
