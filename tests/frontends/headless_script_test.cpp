// Key scripts: every kind of token to the BIOS key word a PC keyboard gives, timing
// marks, comments and quotes, and the errors that name the token at fault.
#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/key_script.h"
#include "frontends/headless/scripted_run.h"

namespace {

using headless::parseKeyScript;
using headless::ScriptError;

// A script on one line: in quotes, with C escapes for the quote, the backslash and every
// byte outside printable ASCII.
std::string quoted(std::string_view script) {
    std::string out = "\"";
    for (const char c : script) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte > 0x7E) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + '"';
}

struct Expected {
    unsigned word;
    std::optional<std::uint64_t> at;
};

struct ScriptCase {
    const char* script;
    std::vector<Expected> keys;
};

// A case prints as its script, quoted and escaped, so that its test's name reads the
// same in every run.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << quoted(c.script); }

class KeyScriptTable : public testing::TestWithParam<ScriptCase> {};

TEST_P(KeyScriptTable, GivesTheKeyWordsInOrder) {
    const ScriptCase& c = GetParam();
    const auto keys = parseKeyScript(c.script);
    ASSERT_EQ(keys.size(), c.keys.size()) << c.script;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].key, c.keys[i].word) << c.script << " key " << i;
        EXPECT_EQ(keys[i].atMs, c.keys[i].at) << c.script << " key " << i;
    }
}

constexpr std::nullopt_t untimed = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyScriptTable,
    testing::Values(
        ScriptCase{"Enter Esc Backspace Tab Space",
                   {{0x1C0D, untimed}, {0x011B, untimed}, {0x0E08, untimed}, {0x0F09, untimed}, {0x3920, untimed}}},
        ScriptCase{"Up Down Left Right Home End PgUp PgDn Ins Del",
                   {{0x4800, untimed}, {0x5000, untimed}, {0x4B00, untimed}, {0x4D00, untimed}, {0x4700, untimed},
                    {0x4F00, untimed}, {0x4900, untimed}, {0x5100, untimed}, {0x5200, untimed}, {0x5300, untimed}}},
        ScriptCase{"F1 F10 Alt+B Alt+1 Ctrl+C", {{0x3B00, untimed}, {0x4400, untimed}, {0x3000, untimed},
                                                 {0x7800, untimed}, {0x2E03, untimed}}},
        // A single character is that key, also one that looks like a name's first letter.
        ScriptCase{"y E 1 ? F", {{0x1579, untimed}, {0x1245, untimed}, {0x0231, untimed}, {0x353F, untimed},
                                 {0x2146, untimed}}},
        ScriptCase{"\"a b\" 'x\"'", {{0x1E61, untimed}, {0x3920, untimed}, {0x3062, untimed}, {0x2D78, untimed},
                                     {0x2822, untimed}}},
        // '#' outside quotes starts a comment, also straight after a token.
        ScriptCase{"\"#\" # Enter Esc\nEnter# Esc\n  # a whole line\nEsc",
                   {{0x0423, untimed}, {0x1C0D, untimed}, {0x011B, untimed}}},
        ScriptCase{"a at:500 b 'c' at:20 d\r\nat:0 Enter",
                   {{0x1E61, untimed}, {0x3062, 500}, {0x2E63, 500}, {0x2064, 20}, {0x1C0D, 0}}},
        ScriptCase{"", {}}, ScriptCase{"  \n\t# nothing but a comment", {}}, ScriptCase{"\"\" ''", {}}));

struct BadCase {
    const char* script;
    const char* message;   // the whole message
};

// A case prints as its script, quoted and escaped, so that its test's name reads the
// same in every run.
void PrintTo(const BadCase& c, std::ostream* os) { *os << quoted(c.script); }

class BadKeyScript : public testing::TestWithParam<BadCase> {};

TEST_P(BadKeyScript, IsRefusedWithTheLineAndTheToken) {
    const BadCase& c = GetParam();
    try {
        parseKeyScript(c.script);
        FAIL() << "accepted: " << c.script;
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.message, c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, BadKeyScript,
    testing::Values(
        BadCase{"Enter Foo", "key script line 1: unknown key \"Foo\""},
        BadCase{"Enter\n# comment\n  hello", "key script line 3: unknown key \"hello\""},
        BadCase{"Alt+!", "key script line 1: unknown key \"Alt+!\""},
        BadCase{"F11", "key script line 1: unknown key \"F11\""},
        BadCase{"\"abc\nEnter", "key script line 1: unterminated quoted string \"\"abc\""},
        BadCase{"'", "key script line 1: unterminated quoted string \"'\""},
        BadCase{"at:soon", "key script line 1: bad time (want at: and a number of milliseconds) in \"at:soon\""},
        BadCase{"at:", "key script line 1: bad time (want at: and a number of milliseconds) in \"at:\""},
        BadCase{"at:-5", "key script line 1: bad time (want at: and a number of milliseconds) in \"at:-5\""},
        BadCase{"at:99999999999999999999999",
                "key script line 1: bad time (want at: and a number of milliseconds) in \"at:99999999999999999999999\""},
        BadCase{"\x01", "key script line 1: no key types the character \"\x01\""},
        BadCase{"\"caf\xC3\xA9\"", "key script line 1: no key types a character of \"\"caf\xC3\xA9\"\""}));

}  // namespace
