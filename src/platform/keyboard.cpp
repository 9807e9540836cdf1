/*
 * Turns characters and key names into the scan code and character that the PC keyboard BIOS gives.
 * keyForCharacter handles Enter, Esc, Backspace, Tab and Space itself, sends the codes 1 to 26 to
 * ctrlKey, and looks printable characters up in the character-key table. keyByName tries the
 * named-key table first, without regard to case, then the Alt+X and Ctrl+X forms through altKey
 * and ctrlKey. All lookups are linear scans over constant tables, and none keeps any state.
 */
#include "platform/keyboard.h"

#include <array>
#include <cctype>
#include <string>

namespace platform {

namespace {

// Scan codes of the US keyboard's character keys, each with its unshifted and
// shifted character.
struct CharacterKey {
    std::uint8_t scan;
    char plain;
    char shifted;
};

constexpr std::array<CharacterKey, 47> kCharacterKeys{{
    {0x02, '1', '!'}, {0x03, '2', '@'}, {0x04, '3', '#'}, {0x05, '4', '$'}, {0x06, '5', '%'},
    {0x07, '6', '^'}, {0x08, '7', '&'}, {0x09, '8', '*'}, {0x0A, '9', '('}, {0x0B, '0', ')'},
    {0x0C, '-', '_'}, {0x0D, '=', '+'},
    {0x10, 'q', 'Q'}, {0x11, 'w', 'W'}, {0x12, 'e', 'E'}, {0x13, 'r', 'R'}, {0x14, 't', 'T'},
    {0x15, 'y', 'Y'}, {0x16, 'u', 'U'}, {0x17, 'i', 'I'}, {0x18, 'o', 'O'}, {0x19, 'p', 'P'},
    {0x1A, '[', '{'}, {0x1B, ']', '}'},
    {0x1E, 'a', 'A'}, {0x1F, 's', 'S'}, {0x20, 'd', 'D'}, {0x21, 'f', 'F'}, {0x22, 'g', 'G'},
    {0x23, 'h', 'H'}, {0x24, 'j', 'J'}, {0x25, 'k', 'K'}, {0x26, 'l', 'L'},
    {0x27, ';', ':'}, {0x28, '\'', '"'}, {0x29, '`', '~'}, {0x2B, '\\', '|'},
    {0x2C, 'z', 'Z'}, {0x2D, 'x', 'X'}, {0x2E, 'c', 'C'}, {0x2F, 'v', 'V'}, {0x30, 'b', 'B'},
    {0x31, 'n', 'N'}, {0x32, 'm', 'M'},
    {0x33, ',', '<'}, {0x34, '.', '>'}, {0x35, '/', '?'},
}};

// Gives the scan code only, found by either of the key's two characters: 'a' and 'A' both give
// 0x1E. The caller keeps the character, and that is what tells shifted from plain; a character in
// no entry gives nothing.
std::optional<std::uint8_t> scanOf(char c) {
    for (const CharacterKey& k : kCharacterKeys)
        if (k.plain == c || k.shifted == c) return k.scan;
    return std::nullopt;
}

struct NamedKey {
    const char* name;
    PcKey key;
};

constexpr std::array<NamedKey, 25> kNamedKeys{{
    {"Enter", {0x1C, 0x0D}}, {"Esc", {0x01, 0x1B}},  {"Backspace", {0x0E, 0x08}},
    {"Tab", {0x0F, 0x09}},   {"Space", {0x39, 0x20}}, {"Up", {0x48, 0}},
    {"Down", {0x50, 0}},     {"Left", {0x4B, 0}},     {"Right", {0x4D, 0}},
    {"Home", {0x47, 0}},     {"End", {0x4F, 0}},      {"PgUp", {0x49, 0}},
    {"PgDn", {0x51, 0}},     {"Ins", {0x52, 0}},      {"Del", {0x53, 0}},
    {"F1", {0x3B, 0}},       {"F2", {0x3C, 0}},       {"F3", {0x3D, 0}},
    {"F4", {0x3E, 0}},       {"F5", {0x3F, 0}},       {"F6", {0x40, 0}},
    {"F7", {0x41, 0}},       {"F8", {0x42, 0}},       {"F9", {0x43, 0}},
    {"F10", {0x44, 0}},
}};

// Case folding compares byte by byte, so "pgup" and "PGUP" both match "PgUp". The sizes are
// compared first, so a mere prefix never matches.
bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<PcKey> altKey(char x) {
    const unsigned char c = static_cast<unsigned char>(x);
    // Every letter from a to z is in the table, so the lookup of the lower-case letter always
    // finds a scan code. Alt gives character 0: Alt+b gives scan 0x30, word 0x3000.
    if (std::isalpha(c)) return PcKey{*scanOf(static_cast<char>(std::tolower(c))), 0};
    // Alt with a digit has its own scan codes, 0x78 for Alt+1 up to 0x81 for Alt+0.
    if (c >= '1' && c <= '9') return PcKey{static_cast<std::uint8_t>(0x78 + (c - '1')), 0};
    if (c == '0') return PcKey{0x81, 0};
    return std::nullopt;
}

std::optional<PcKey> ctrlKey(char x) {
    const unsigned char c = static_cast<unsigned char>(x);
    if (std::isalpha(c)) {
        // The character is the letter's place in the alphabet, 1 for A: Ctrl+C gives scan 0x2E,
        // character 3, word 0x2E03.
        const int letter = std::toupper(c) - 'A' + 1;
        return PcKey{*scanOf(static_cast<char>(std::tolower(c))), static_cast<std::uint8_t>(letter)};
    }
    // Of the digits only Ctrl+2 (NUL) and Ctrl+6 (RS) give the BIOS a key.
    if (c == '2') return PcKey{0x03, 0x00};
    if (c == '6') return PcKey{0x07, 0x1E};
    return std::nullopt;
}

}  // namespace

std::optional<PcKey> keyForCharacter(unsigned char c) {
    switch (c) {
    case 13: return PcKey{0x1C, 13};
    case 27: return PcKey{0x01, 27};
    case 8: return PcKey{0x0E, 8};
    case 9: return PcKey{0x0F, 9};
    case ' ': return PcKey{0x39, ' '};
    default: break;
    }
    // Code 1 becomes ctrlKey('A'), which gives scan 0x1E with character 1.
    if (c >= 1 && c <= 26) return ctrlKey(static_cast<char>('A' + c - 1));
    // Space was handled above, and 127 and bytes above it give nothing.
    if (c > ' ' && c < 127) {
        if (auto scan = scanOf(static_cast<char>(c))) return PcKey{*scan, c};
    }
    return std::nullopt;
}

std::optional<PcKey> keyByName(std::string_view name) {
    for (const NamedKey& k : kNamedKeys)
        if (sameNameIgnoringCase(name, k.name)) return k.key;
    // Only a name of exactly five characters can be an Alt form, so "Alt+F1" is no key. The prefix
    // ignores case, so "alt+b" works too.
    if (name.size() == 5 && sameNameIgnoringCase(name.substr(0, 4), "Alt+")) return altKey(name[4]);
    // For example "ctrl+c" has six characters and a matching prefix, and gives {0x2E, 3}. Ctrl
    // with a digit other than 2 or 6 gives nothing.
    if (name.size() == 6 && sameNameIgnoringCase(name.substr(0, 5), "Ctrl+")) return ctrlKey(name[5]);
    return std::nullopt;
}

}  // namespace platform
