/*
 * Builds the located messages for source errors and splits one source line into word, string and
 * character tokens. fail() throws a SourceError whose what() text comes from located(), while
 * where() and message() keep the location and the bare message apart. tokenizeLine is a single
 * left-to-right scan that raises such an error at the first bad byte, escape or quote.
 */
#include "source_line.h"

namespace fontc {

namespace {

std::string located(const SourceLocation& where, const std::string& message) {
    return where.file + (where.line > 0 ? ":" + std::to_string(where.line) : std::string()) + ": " + message;
}

}  // namespace

SourceError::SourceError(SourceLocation where, std::string message)
    : std::runtime_error(located(where, message)), where_(std::move(where)), message_(std::move(message)) {}

void fail(const SourceLocation& where, const std::string& message) { throw SourceError(where, message); }

std::vector<Token> tokenizeLine(std::string_view line, const SourceLocation& where) {
    // A zero byte anywhere rejects the line before any token is read, even one after a '#'.
    if (line.find('\0') != std::string_view::npos) fail(where, "the line holds a zero byte");
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            // Only a '#' reached between tokens ends the line. Inside quotes the loop below takes
            // it as text.
            break;
        } else if (c == '"' || c == '\'') {
            Token token{c == '"' ? TokenKind::String : TokenKind::Char, {}};
            bool closed = false;
            // The opening quote has already been seen. The other quote kind counts as ordinary
            // text, so "it's" is the string it's.
            for (++i; i < line.size();) {
                char d = line[i++];
                if (d == c) {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    // A backslash as the last character leaves the loop unclosed and is reported
                    // as a missing closing quote.
                    if (i >= line.size()) break;
                    d = line[i++];
                    if (d != '\\' && d != '"' && d != '\'')
                        fail(where, std::string("unknown escape \\") + d + " (only \\\\ \\\" \\' are known)");
                }
                token.text.push_back(d);
            }
            // Empty quotes pass here: '' gives a Char token with empty text.
            if (!closed) fail(where, std::string("missing closing ") + c);
            tokens.push_back(std::move(token));
        } else {
            const std::size_t start = i;
            // A word also stops at a quote, so abc"def" gives the word abc and the string def
            // without a blank between them.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#' &&
                   line[i] != '"' && line[i] != '\'')
                ++i;
            tokens.push_back({TokenKind::Word, std::string(line.substr(start, i - start))});
        }
    }
    return tokens;
}

std::string describe(const Token& token) {
    // Words and characters are shown alike in single quotes, so a message does not tell them
    // apart.
    return token.kind == TokenKind::String ? "\"" + token.text + "\"" : "'" + token.text + "'";
}

}  // namespace fontc
