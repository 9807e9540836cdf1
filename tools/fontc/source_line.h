#pragma once
// What the font sources and the dictionary sources share: where a line stands, the
// error that names it, and the splitting of a line into tokens. Tokens are separated
// by blanks and tabs; a word runs to the next blank, tab, '#' or quote; "..." is a
// string and '...' a character, both with the escapes \\ \" \'; '#' outside quotes
// ends the line.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fontc {

// Where a line stands, for messages. Line 0 stands for the whole file.
struct SourceLocation {
    std::string file;  // as given (never made absolute)
    int line = 0;
};

// An error in a source. what() is "FILE:LINE: MESSAGE" ("FILE: MESSAGE" for line 0).
class SourceError : public std::runtime_error {
public:
    SourceError(SourceLocation where, std::string message);
    const SourceLocation& where() const { return where_; }
    const std::string& message() const { return message_; }

private:
    SourceLocation where_;
    std::string message_;
};

[[noreturn]] void fail(const SourceLocation& where, const std::string& message);

enum class TokenKind { Word, String, Char };

struct Token {
    TokenKind kind = TokenKind::Word;
    std::string text;  // without quotes, escapes resolved
    bool quoted() const { return kind != TokenKind::Word; }
};

// The tokens of one line (without its line end); fails at where on a zero byte, an
// unknown escape or an unclosed quote.
std::vector<Token> tokenizeLine(std::string_view line, const SourceLocation& where);

// A token as written in the source, for messages: a word or character in single
// quotes, a string in double quotes.
std::string describe(const Token& token);

}  // namespace fontc
