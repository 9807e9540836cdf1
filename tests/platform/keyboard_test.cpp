/*
 * Checks the two ways of naming a PC keyboard key. keyByName accepts key names in any case, plus
 * Alt+ and Ctrl+ forms, and keyForCharacter gives the key that types a character. Both are
 * compared by their BIOS key word, with the scan code in the high byte and the character in the
 * low byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/keyboard.h"

namespace {

using platform::keyByName;
using platform::keyForCharacter;

// Alt keys carry character 0, while Ctrl letters carry the control code on the letter's scan code.
// For example, Ctrl+z is 0x2C1A: scan code 0x2C as in Alt+Z, and character 26.
TEST(KeyboardTest, NamedKeysGiveThePcKeyWords) {
    const std::pair<const char*, int> cases[] = {
        {"Enter", 0x1C0D}, {"Esc", 0x011B},   {"Backspace", 0x0E08}, {"Tab", 0x0F09},   {"Space", 0x3920},
        {"F1", 0x3B00},    {"F10", 0x4400},   {"Home", 0x4700},      {"Up", 0x4800},    {"PgUp", 0x4900},
        {"Left", 0x4B00},  {"Right", 0x4D00}, {"End", 0x4F00},       {"Down", 0x5000},  {"PgDn", 0x5100},
        {"Ins", 0x5200},   {"Del", 0x5300},   {"Alt+A", 0x1E00},     {"Alt+b", 0x3000}, {"Alt+Z", 0x2C00},
        {"Alt+1", 0x7800}, {"Alt+9", 0x8000}, {"Alt+0", 0x8100},     {"Ctrl+A", 0x1E01}, {"Ctrl+z", 0x2C1A},
        {"Ctrl+M", 0x320D}, {"Ctrl+2", 0x0300}, {"Ctrl+6", 0x071E},  {"esc", 0x011B},
    };
    for (const auto& [name, word] : cases) {
        SCOPED_TRACE(name);
        const auto key = keyByName(name);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->word(), word);
    }
}

// Rejected names include function keys outside F1 to F10, Ctrl with 1 or 0, a Shift prefix, extra
// letters after a name, and a lone letter.
TEST(KeyboardTest, UnknownNamesGiveNothing) {
    for (const char* name : {"", "F11", "F0", "Ctrl+1", "Ctrl+0", "Alt+-", "Alt+", "Alt+AB", "Shift+A", "Enterx", "Q"})
        EXPECT_FALSE(keyByName(name).has_value()) << name;
}

// A shifted character shares its unshifted key's scan code: 'a' is 0x1E61 and 'A' is 0x1E41.
// Control codes such as 13 and 27 map to Enter and Esc.
TEST(KeyboardTest, CharactersGiveTheKeyThatTypesThem) {
    const std::pair<unsigned char, int> cases[] = {
        {'a', 0x1E61}, {'A', 0x1E41}, {'z', 0x2C7A}, {'1', 0x0231}, {'!', 0x0221}, {'0', 0x0B30},
        {')', 0x0B29}, {'-', 0x0C2D}, {'_', 0x0C5F}, {'=', 0x0D3D}, {'+', 0x0D2B}, {'[', 0x1A5B},
        {'}', 0x1B7D}, {';', 0x273B}, {':', 0x273A}, {'\'', 0x2827}, {'"', 0x2822}, {'`', 0x2960},
        {'~', 0x297E}, {'\\', 0x2B5C}, {'|', 0x2B7C}, {',', 0x332C}, {'<', 0x333C}, {'.', 0x342E},
        {'>', 0x343E}, {'/', 0x352F}, {'?', 0x353F}, {' ', 0x3920}, {'#', 0x0423}, {'@', 0x0340},
        {13, 0x1C0D},  {27, 0x011B},  {8, 0x0E08},   {9, 0x0F09},   {1, 0x1E01},   {10, 0x240A},
        {26, 0x2C1A},
    };
    for (const auto& [ch, word] : cases) {
        SCOPED_TRACE(static_cast<int>(ch));
        const auto key = keyForCharacter(ch);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->word(), word);
    }
    // NUL, the control codes 28 to 31, DEL and every byte above 127 in these samples have no key.
    for (unsigned char none : {0, 28, 31, 127, 128, 200, 255}) EXPECT_FALSE(keyForCharacter(none).has_value());
}

// For every printable ASCII character, the key found must carry that very character, not just some
// key.
TEST(KeyboardTest, EveryPrintableCharacterHasAKeyThatTypesIt) {
    for (int c = 32; c < 127; ++c) {
        const auto key = keyForCharacter(static_cast<unsigned char>(c));
        ASSERT_TRUE(key.has_value()) << c;
        EXPECT_EQ(key->ch, c);
    }
}

}  // namespace
