// The page's keydown events as PC keys: what the program takes, with the PC's
// character and scan code, and what stays the browser's.
#include <gtest/gtest.h>

#include <optional>

#include "frontends/web/browser_keys.h"

namespace {

struct KeyCase {
    const char* key;
    bool ctrl, alt, shift, meta;
    std::optional<std::uint16_t> word;   // nothing: the browser keeps the key
};

constexpr bool no = false, yes = true;

const KeyCase kCases[] = {
    {"a", no, no, no, no, 0x1E61},
    {"A", no, no, yes, no, 0x1E41},
    {"7", no, no, no, no, 0x0837},
    {"?", no, no, yes, no, 0x353F},
    {" ", no, no, no, no, 0x3920},
    {"Enter", no, no, no, no, 0x1C0D},
    {"Escape", no, no, no, no, 0x011B},
    {"Backspace", no, no, no, no, 0x0E08},
    {"Tab", no, no, no, no, 0x0F09},
    {"Tab", no, no, yes, no, 0x0F00},
    {"ArrowUp", no, no, no, no, 0x4800},
    {"ArrowDown", no, no, no, no, 0x5000},
    {"ArrowLeft", no, no, no, no, 0x4B00},
    {"ArrowRight", no, no, no, no, 0x4D00},
    {"Home", no, no, no, no, 0x4700},
    {"End", no, no, no, no, 0x4F00},
    {"PageUp", no, no, no, no, 0x4900},
    {"PageDown", no, no, no, no, 0x5100},
    {"Insert", no, no, no, no, 0x5200},
    {"Delete", no, no, no, no, 0x5300},
    {"F1", no, no, no, no, 0x3B00},
    // Code page 437 beyond ASCII, as typed on the numeric pad: no scan code.
    {"\xC3\xA9", no, no, no, no, 0x0082},     // é
    {"\xC3\xB1", no, no, no, no, 0x00A4},     // ñ
    // AltGr reported as Ctrl+Alt still types its character.
    {"@", yes, yes, no, no, 0x0340},
    // The browser's own.
    {"r", yes, no, no, no, std::nullopt},      // reload
    {"w", yes, no, no, no, std::nullopt},      // close the tab
    {"ArrowLeft", no, yes, no, no, std::nullopt},   // back
    {"f", no, yes, no, no, std::nullopt},
    {"c", no, no, no, yes, std::nullopt},
    {"Enter", yes, yes, no, no, std::nullopt},
    {"F5", no, no, no, no, std::nullopt},
    {"F11", no, no, no, no, std::nullopt},
    {"F12", no, no, no, no, std::nullopt},
    {"Shift", no, no, yes, no, std::nullopt},
    {"Dead", no, no, no, no, std::nullopt},
    {"Unidentified", no, no, no, no, std::nullopt},
    {"\xE2\x82\xAC", no, no, no, no, std::nullopt},   // € is not in code page 437
    {"ab", no, no, no, no, std::nullopt},
    {"\xC3", no, no, no, no, std::nullopt},           // a cut UTF-8 sequence
    {"", no, no, no, no, std::nullopt},
};

TEST(BrowserKeys, GiveThePcKeyOrLeaveTheKeyToTheBrowser) {
    for (const KeyCase& c : kCases) {
        const auto key = web::pcKeyFor({c.key, c.ctrl, c.alt, c.shift, c.meta});
        SCOPED_TRACE(testing::Message() << "key \"" << c.key << "\" ctrl " << c.ctrl << " alt " << c.alt
                                        << " shift " << c.shift << " meta " << c.meta);
        ASSERT_EQ(key.has_value(), c.word.has_value());
        if (key) {
            EXPECT_EQ(key->word(), *c.word);
        }
    }
}

}  // namespace
