// The window's keys: SDL key and text events as the PC's key words.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frontends/window/key_mapping.h"

namespace window {
namespace {

std::optional<platform::BiosKey> word(std::optional<platform::PcKey> key) {
    if (!key) return std::nullopt;
    return key->word();
}

std::vector<platform::BiosKey> words(const std::vector<platform::PcKey>& keys) {
    std::vector<platform::BiosKey> out;
    for (const auto& k : keys) out.push_back(k.word());
    return out;
}

TEST(WindowKeys, KeyEventsGiveTheKeysWithoutACharacterAndTheAltAndCtrlLetters) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        std::optional<platform::BiosKey> expected;
    };
    const Case cases[] = {
        {SDLK_RETURN, KMOD_NONE, 0x1C0D},  {SDLK_KP_ENTER, KMOD_NUM, 0x1C0D},
        {SDLK_ESCAPE, KMOD_NONE, 0x011B},  {SDLK_BACKSPACE, KMOD_NONE, 0x0E08},
        {SDLK_TAB, KMOD_NONE, 0x0F09},     {SDLK_TAB, KMOD_LSHIFT, 0x0F00},
        {SDLK_UP, KMOD_NONE, 0x4800},      {SDLK_DOWN, KMOD_NONE, 0x5000},
        {SDLK_LEFT, KMOD_NONE, 0x4B00},    {SDLK_RIGHT, KMOD_SHIFT, 0x4D00},
        {SDLK_HOME, KMOD_NONE, 0x4700},    {SDLK_END, KMOD_NONE, 0x4F00},
        {SDLK_PAGEUP, KMOD_NONE, 0x4900},  {SDLK_PAGEDOWN, KMOD_NONE, 0x5100},
        {SDLK_INSERT, KMOD_NONE, 0x5200},  {SDLK_DELETE, KMOD_NONE, 0x5300},
        {SDLK_F1, KMOD_NONE, 0x3B00},      {SDLK_F5, KMOD_NONE, 0x3F00},
        {SDLK_F10, KMOD_NONE, 0x4400},
        // The keypad: navigation without Num Lock, digits (as text) with it.
        {SDLK_KP_8, KMOD_NONE, 0x4800},    {SDLK_KP_3, KMOD_NONE, 0x5100},
        {SDLK_KP_PERIOD, KMOD_NONE, 0x5300}, {SDLK_KP_8, KMOD_NUM, std::nullopt},
        // Alt and Ctrl with letters and digits, from the layout's key code.
        {SDLK_b, KMOD_LALT, 0x3000},       {SDLK_x, KMOD_RALT, 0x2D00},
        {SDLK_1, KMOD_LALT, 0x7800},       {SDLK_0, KMOD_LALT, 0x8100},
        {SDLK_a, KMOD_LCTRL, 0x1E01},      {SDLK_z, KMOD_RCTRL, 0x2C1A},
        {SDLK_2, KMOD_LCTRL, 0x0300},      {SDLK_6, KMOD_LCTRL, 0x071E},
        {SDLK_5, KMOD_LCTRL, std::nullopt},
        // Characters come as text; AltGr types characters.
        {SDLK_a, KMOD_NONE, std::nullopt}, {SDLK_a, KMOD_SHIFT, std::nullopt},
        {SDLK_SPACE, KMOD_NONE, std::nullopt}, {SDLK_q, KMOD_RALT | KMOD_MODE, std::nullopt},
        // Keys the PC does not have, the window's own F11, and unknown keys.
        {SDLK_F11, KMOD_NONE, std::nullopt}, {SDLK_F12, KMOD_NONE, std::nullopt},
        {SDLK_LGUI, KMOD_NONE, std::nullopt}, {SDLK_AUDIOPLAY, KMOD_NONE, std::nullopt},
        {SDLK_UNKNOWN, KMOD_NONE, std::nullopt}, {0x40000FFF, KMOD_NONE, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(word(keyForKeyEvent(c.key, c.mod)), c.expected) << "key " << std::hex << c.key << " mod " << c.mod;
    EXPECT_TRUE(isFullScreenKey(SDLK_F11));
    EXPECT_FALSE(isFullScreenKey(SDLK_F10));
}

TEST(WindowKeys, TextGivesOneKeyPerCharacterWithItsScanCode) {
    using V = std::vector<platform::BiosKey>;
    EXPECT_EQ(words(keysForText("a")), (V{0x1E61}));
    EXPECT_EQ(words(keysForText("A?1 ")), (V{0x1E41, 0x353F, 0x0231, 0x3920}));
    EXPECT_EQ(words(keysForText("~")), (V{0x297E}));
    // Beyond ASCII: the code page 437 character with scan code 0; others dropped.
    EXPECT_EQ(words(keysForText("\xC3\xA9")), (V{0x0082}));        // é
    EXPECT_EQ(words(keysForText("\xC3\x9F")), (V{0x00E1}));        // ß
    EXPECT_EQ(words(keysForText("\xE2\x82\xAC")), V{});           // € is not in code page 437
    EXPECT_EQ(words(keysForText("\xF0\x9F\x98\x80x")), (V{0x2D78}));   // an emoji, then x
    // Malformed UTF-8 costs nothing but the broken bytes.
    EXPECT_EQ(words(keysForText("\xC3")), V{});
    EXPECT_EQ(words(keysForText("\xC3y")), (V{0x1579}));
    EXPECT_EQ(words(keysForText("\xFF\x80z")), (V{0x2C7A}));
    EXPECT_EQ(words(keysForText("")), V{});
}

TEST(WindowKeys, TheTextOfAKeyTakenAsAKeyIsDroppedAndNothingElse) {
    using V = std::vector<platform::BiosKey>;
    KeyReader reader;
    // Alt+B: the key, and SDL's text "b" of the same press dropped.
    EXPECT_EQ(word(reader.keyDown(SDLK_b, KMOD_LALT)), 0x3000);
    EXPECT_EQ(words(reader.text("b")), V{});
    // A plain key: its text counts.
    EXPECT_EQ(word(reader.keyDown(SDLK_c, KMOD_NONE)), std::nullopt);
    EXPECT_EQ(words(reader.text("c")), (V{0x2E63}));
    // Enter brings no text: the next press's text still counts.
    EXPECT_EQ(word(reader.keyDown(SDLK_RETURN, KMOD_NONE)), 0x1C0D);
    EXPECT_EQ(word(reader.keyDown(SDLK_d, KMOD_NONE)), std::nullopt);
    EXPECT_EQ(words(reader.text("d")), (V{0x2064}));
    // Text without a key event (an input method) counts too.
    EXPECT_EQ(words(reader.text("e")), (V{0x1265}));
}

}  // namespace
}  // namespace window
