/*
 * Turns key script text into ScriptedKey entries. ScriptReader walks the text once with pos_,
 * counting lines for error messages. Each token is a quoted string, an at: time or a word. A time
 * stays in force for every key after it until the next at:, and the first bad token throws
 * ScriptError.
 */
#include "frontends/headless/key_script.h"

#include <charconv>
#include <string>

#include "frontends/headless/scripted_run.h"
#include "platform/keyboard.h"

namespace headless {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

class ScriptReader {
public:
    explicit ScriptReader(std::string_view script) : text_(script) {}

    std::vector<ScriptedKey> read() {
        while (skipBlanksAndComments()) {
            // A token that opens with either quote is a string; anything else is read up to the
            // next blank or '#'.
            if (text_[pos_] == '"' || text_[pos_] == '\'')
                readQuoted();
            else
                readWord();
        }
        return keys_;
    }

private:
    // Moves to the next token; false at the end of the script.
    bool skipBlanksAndComments() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            // Only '\n' counts a line, so "\r\n" counts once and a lone '\r' is just a blank.
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (isBlank(c)) {
                ++pos_;
            } else if (c == '#') {
                while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
            } else {
                return true;
            }
        }
        return false;
    }

    [[noreturn]] void fail(const std::string& what, std::string_view token) const {
        throw ScriptError{"key script line " + std::to_string(line_) + ": " + what + " \"" +
                          std::string(token) + "\""};
    }

    // Each key takes a copy of at_, the time in force when it was read; keys before any at: stay
    // untimed.
    void add(platform::PcKey key) { keys_.push_back({key.word(), at_}); }

    // A quoted string stays on one line, so a forgotten quote is reported where it is.
    void readQuoted() {
        const char quote = text_[pos_];
        const std::size_t start = pos_;
        std::size_t end = start + 1;
        while (end < text_.size() && text_[end] != quote && text_[end] != '\n') ++end;
        if (end >= text_.size() || text_[end] != quote)
            fail("unterminated quoted string", text_.substr(start, end - start));
        const std::string_view token = text_.substr(start, end - start + 1);
        for (std::size_t i = start + 1; i < end; ++i) {
            const auto c = static_cast<unsigned char>(text_[i]);
            std::optional<platform::PcKey> key;
            // Only printable ASCII is accepted; a space is allowed inside quotes, though a bare
            // space is a separator, while a tab there fails.
            if (c >= 0x20 && c < 0x7f) key = platform::keyForCharacter(c);
            if (!key) fail("no key types a character of", token);
            add(*key);
        }
        pos_ = end + 1;
    }

    void readWord() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !isBlank(text_[pos_]) && text_[pos_] != '#') ++pos_;
        const std::string_view token = text_.substr(start, pos_ - start);

        if (token.starts_with("at:")) {
            const std::string_view digits = token.substr(3);
            std::uint64_t ms = 0;
            // For an unsigned target from_chars refuses a minus sign; "at:1500" sets 1500 ms, and
            // "at:" or "at:15s" throws.
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), ms);
            if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size())
                fail("bad time (want at: and a number of milliseconds) in", token);
            at_ = ms;
            return;
        }
        // A one-character word is always a typed character, tried before name lookup, while longer
        // words such as "Enter" go through keyByName.
        if (token.size() == 1) {
            const auto c = static_cast<unsigned char>(token[0]);
            std::optional<platform::PcKey> key;
            if (c > 0x20 && c < 0x7f) key = platform::keyForCharacter(c);
            if (!key) fail("no key types the character", token);
            add(*key);
            return;
        }
        const auto key = platform::keyByName(token);
        if (!key) fail("unknown key", token);
        add(*key);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::optional<std::uint64_t> at_;
    std::vector<ScriptedKey> keys_;
};

}  // namespace

// A fresh reader per call, so no position or time carries over between scripts.
std::vector<ScriptedKey> parseKeyScript(std::string_view script) { return ScriptReader(script).read(); }

}  // namespace headless
