/*
 * Parses the text form of a stroked font into a FontSource: header directives, glyph blocks of
 * move, draw and scan records, and include lines. One Parser walks the main text and, recursively
 * through include, every file it names. It checks each directive and record as it is read, and
 * leaves to finish the checks that need the whole source. Parser keeps, across all files, the
 * directives seen, the glyph codes seen with where, the chain of files being included and the
 * bytes read so far. Both entry points build a Parser, call parseText then finish, and return its
 * font.
 */
#include "font_source.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/data_file.h"

namespace fontc {

namespace {

// Counts the files on the current include chain; 16 nested includes is the most.
constexpr int kMaxIncludeDepth = 16;
// Bounds on what one compilation reads: a source file, and the source with every file
// it includes (a file may be included many times). The project's largest source is
// under 40 KB.
constexpr std::size_t kMaxSourceBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxTotalBytes = std::size_t{16} << 20;

// The text of a source file, never more than limit bytes: nothing when it cannot be
// had, with why (missing, not a regular file such as a FIFO or a device, too large).
std::optional<std::string> readSourceFile(const std::filesystem::path& path, std::size_t limit, std::string& why) {
    // A file that cannot be opened, or is not a regular file, gets a description of why from the
    // platform layer.
    platform::DataFile file(path.string());
    if (!file.isOpen()) {
        why = platform::describeFailure(file.status(), file.error());
        return std::nullopt;
    }
    std::string text;
    char chunk[65536];
    // Reads 64 KiB chunks until a short read or until the text is past limit. It can read up to
    // one chunk beyond limit, which tells a file of exactly limit bytes from a longer one.
    while (text.size() <= limit) {
        const std::size_t got = file.read(chunk, sizeof chunk);
        text.append(chunk, got);
        if (got < sizeof chunk) break;
    }
    if (file.error() != 0) {
        why = platform::describeFailure(platform::DataFile::Status::Unreadable, file.error());
        return std::nullopt;
    }
    if (text.size() > limit) {
        // A limit below 1 MiB means the 16 MiB total budget was the bound, which picks the
        // message.
        why = limit < kMaxSourceBytes ? "the source and its includes are more than 16 MiB together"
                                      : "it is more than 1 MiB, too large for a font source";
        return std::nullopt;
    }
    return text;
}

// Accepts an optional leading '+' and whatever std::from_chars takes as a decimal int; "+" alone,
// "12a" or a quoted token fail.
int parseInteger(const Token& t, const SourceLocation& where, const char* what) {
    if (t.kind != TokenKind::Word) fail(where, std::string(what) + " must be a number, not " + describe(t));
    const char* begin = t.text.data();
    const char* end = begin + t.text.size();
    if (begin != end && *begin == '+') ++begin;
    int value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Out of range is tested first, so a very long number gets its own message.
    if (ec == std::errc::result_out_of_range) fail(where, std::string(what) + " " + t.text + " is out of range");
    if (ec != std::errc() || ptr != end || begin == end)
        fail(where, std::string(what) + " must be a decimal number, not " + describe(t));
    return value;
}

int parseRanged(const Token& t, const SourceLocation& where, const char* what, int lo, int hi) {
    int v = parseInteger(t, where, what);
    if (v < lo || v > hi)
        fail(where, std::string(what) + " " + std::to_string(v) + " is outside " + std::to_string(lo) +
                        ".." + std::to_string(hi));
    return v;
}

// A character code: a decimal number 0-255 or one quoted printable ASCII character.
int parseCode(const Token& t, const SourceLocation& where, const char* what) {
    // A quoted single character gives its code: 'A' gives 65.
    if (t.kind == TokenKind::Char) {
        if (t.text.size() != 1 || static_cast<unsigned char>(t.text[0]) < 32 ||
            static_cast<unsigned char>(t.text[0]) > 126)
            fail(where, std::string(what) + " " + describe(t) +
                            " must be one printable ASCII character; write other codes as numbers");
        return static_cast<unsigned char>(t.text[0]);
    }
    return parseRanged(t, where, what, 0, 255);
}

// seenCodes keeps each glyph code's first location across all files. includeStack holds the
// canonical paths of the files now being parsed, and bytesRead counts every byte read so far.
struct Parser {
    FontSource font;
    std::map<std::string, SourceLocation> seenDirectives;
    std::map<int, SourceLocation> seenCodes;
    std::vector<std::filesystem::path> includeStack;
    std::size_t bytesRead = 0;

    // What the next include may read: at most 1 MiB, and less once the total nears 16 MiB (after
    // 15.5 MiB, only 0.5 MiB).
    std::size_t nextReadLimit() const { return std::min(kMaxSourceBytes, kMaxTotalBytes - bytesRead); }

    // tokens[0] is the directive, so n values means n + 1 tokens.
    void expectArgs(const std::vector<Token>& tokens, std::size_t n, const SourceLocation& where) {
        if (tokens.size() != n + 1)
            fail(where, "'" + tokens[0].text + "' takes " + std::to_string(n) + " value" +
                            (n == 1 ? "" : "s") + ", found " + std::to_string(tokens.size() - 1));
    }

    // The first location is kept, and a repeat names its line.
    void once(const std::string& directive, const SourceLocation& where) {
        auto [it, inserted] = seenDirectives.emplace(directive, where);
        if (!inserted)
            fail(where, "'" + directive + "' given twice (first at line " + std::to_string(it->second.line) + ")");
    }

    // Reads records (and possibly the closing 'end') from tokens[from...]. Returns true
    // when the block was closed.
    bool readRecords(const std::vector<Token>& tokens, std::size_t from, GlyphBlock& glyph,
                     const SourceLocation& where) {
        std::size_t i = from;
        // A line may hold several records of three tokens each, e.g. "m 0 0 d 10 0 end" adds two
        // records and closes the block.
        while (i < tokens.size()) {
            const Token& t = tokens[i];
            if (t.kind == TokenKind::Word && t.text == "end") {
                if (i + 1 != tokens.size()) fail(where, "nothing may follow 'end' on its line");
                return true;
            }
            StrokeOp op;
            if (t.kind != TokenKind::Word) {
                fail(where, "expected a record (move, draw) or 'end', found " + describe(t));
            } else if (t.text == "move" || t.text == "m") {
                op = StrokeOp::Move;
            } else if (t.text == "draw" || t.text == "d") {
                op = StrokeOp::Draw;
            } else if (t.text == "scan" || t.text == "s") {
                op = StrokeOp::Scan;
            } else if (t.text == "glyph") {
                fail(where, "glyph " + std::to_string(glyph.code) + " (line " + std::to_string(glyph.where.line) +
                                ") has no 'end' before this glyph");
            } else {
                fail(where, "expected a record (move, draw) or 'end', found " + describe(t));
            }
            // The keyword at i needs tokens i + 1 and i + 2 for X and Y.
            if (i + 2 >= tokens.size())
                fail(where, "'" + t.text + "' needs two coordinates X Y");
            int x = parseRanged(tokens[i + 1], where, "x", kMinCoordinate, kMaxCoordinate);
            int y = parseRanged(tokens[i + 2], where, "y", kMinCoordinate, kMaxCoordinate);
            glyph.records.push_back({op, x, y});
            i += 3;
        }
        return false;
    }

    void parseText(std::string_view text, const std::string& fileName, const std::filesystem::path& baseDir,
                   bool included) {
        std::optional<GlyphBlock> open;
        int lineNo = 0;
        std::size_t pos = 0;
        // Runs to pos == size, so a last line without '\n' is read; the break when eol reaches the
        // end stops after it.
        while (pos <= text.size()) {
            std::size_t eol = text.find('\n', pos);
            if (eol == std::string_view::npos) eol = text.size();
            std::string_view line = text.substr(pos, eol - pos);
            pos = eol + 1;
            // Every line, blank or not, is counted, so numbers match the file.
            ++lineNo;
            SourceLocation where{fileName, lineNo};
            std::vector<Token> tokens = tokenizeLine(line, where);
            // A blank line cannot close a block; it is only skipped.
            if (tokens.empty()) {
                if (eol == text.size()) break;
                continue;
            }
            // An open block continues on this line from its first token.
            if (open) {
                if (readRecords(tokens, 0, *open, where)) {
                    addGlyph(std::move(*open));
                    open.reset();
                }
            } else {
                const Token& head = tokens[0];
                if (head.kind != TokenKind::Word) fail(where, "expected a directive, found " + describe(head));
                if (head.text == "glyph") {
                    open = startGlyph(tokens, where);
                    // Records may start on the glyph line after its first four tokens, glyph CODE
                    // width W.
                    if (readRecords(tokens, 4, *open, where)) {
                        addGlyph(std::move(*open));
                        open.reset();
                    }
                } else if (head.text == "include") {
                    expectArgs(tokens, 1, where);
                    if (tokens[1].kind != TokenKind::String) fail(where, "include needs a quoted file name");
                    // Include paths are relative to the directory of the file naming them.
                    include(baseDir / tokens[1].text, where);
                } else if (included) {
                    fail(where, "'" + head.text + "' is not allowed in an included file (only glyph blocks and includes)");
                } else {
                    headerDirective(tokens, where);
                }
            }
            if (eol == text.size()) break;
        }
        // A block must close in the file where it opened, so it cannot continue into or out of an
        // include.
        if (open)
            fail(open->where, "glyph " + std::to_string(open->code) + " has no 'end' before the end of the file");
    }

    GlyphBlock startGlyph(const std::vector<Token>& tokens, const SourceLocation& where) {
        if (tokens.size() < 4 || tokens[2].kind != TokenKind::Word || tokens[2].text != "width")
            fail(where, "a glyph block begins 'glyph CODE width W'");
        GlyphBlock g;
        g.where = where;
        g.code = parseCode(tokens[1], where, "glyph code");
        // Width is 0..kMaxWidth; a width-0 glyph is allowed.
        g.width = parseRanged(tokens[3], where, "width", 0, kMaxWidth);
        return g;
    }

    // A code used twice is refused across all files, and the message gives the first block's file
    // and line.
    void addGlyph(GlyphBlock g) {
        auto [it, inserted] = seenCodes.emplace(g.code, g.where);
        if (!inserted) {
            const SourceLocation& first = it->second;
            fail(g.where, "duplicate glyph " + std::to_string(g.code) + " (first at " + first.file + ":" +
                              std::to_string(first.line) + ")");
        }
        font.glyphs.push_back(std::move(g));
    }

    void include(const std::filesystem::path& path, const SourceLocation& where) {
        if (includeStack.size() >= kMaxIncludeDepth) fail(where, "includes nested too deeply");
        std::error_code ec;
        // weakly_canonical makes "a/../b" and "b" compare equal; if it fails, the path is compared
        // as written.
        auto canonical = std::filesystem::weakly_canonical(path, ec);
        if (ec) canonical = path;
        // Only files still being parsed count, so a file may be included again after it has
        // finished, but not from within itself.
        if (std::find(includeStack.begin(), includeStack.end(), canonical) != includeStack.end())
            fail(where, "'" + path.filename().string() + "' includes itself");
        std::string why;
        const auto text = readSourceFile(path, nextReadLimit(), why);
        // The read limit is the remaining share of the 16 MiB total.
        if (!text) fail(where, "cannot read '" + path.string() + "': " + why);
        bytesRead += text->size();
        font.files.push_back(path);
        includeStack.push_back(canonical);
        // Messages from the included file name it by its normalised path.
        parseText(*text, path.lexically_normal().string(), path.parent_path(), true);
        includeStack.pop_back();
    }

    void headerDirective(const std::vector<Token>& tokens, const SourceLocation& where) {
        const std::string& d = tokens[0].text;
        // description may repeat: each line adds one description line, in order.
        if (d == "description") {
            expectArgs(tokens, 1, where);
            if (tokens[1].kind != TokenKind::String) fail(where, "description needs a quoted text");
            // The image writer ends each description line with CR LF and the list with 0x1A, so
            // these bytes cannot appear in a line.
            for (char c : tokens[1].text)
                if (c == '\r' || c == '\n' || c == '\x1a')
                    fail(where, "a description line may not hold CR, LF or the byte 0x1A");
            font.description.push_back(tokens[1].text);
            return;
        }
        // Every other directive is allowed once.
        once(d, where);
        if (d == "font") {
            expectArgs(tokens, 1, where);
            const std::string& n = tokens[1].text;
            // A quoted character token is refused; a word or a quoted text of exactly 4 characters
            // is the name.
            if (tokens[1].kind == TokenKind::Char || n.size() != 4)
                fail(where, "the font name must be exactly 4 characters, not " + describe(tokens[1]));
            for (char c : n)
                if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126)
                    fail(where, "the font name must be printable ASCII");
            std::copy(n.begin(), n.end(), font.name.begin());
            font.fontLine = where;
        } else if (d == "header-size") {
            expectArgs(tokens, 1, where);
            font.headerSize = parseRanged(tokens[1], where, "header size", 0, 65535);
            font.headerSizeLine = where;
        } else if (d == "version") {
            expectArgs(tokens, 4, where);
            for (int i = 0; i < 4; ++i) font.version[i] = parseRanged(tokens[i + 1], where, "version", 0, 255);
        } else if (d == "first") {
            expectArgs(tokens, 1, where);
            font.first = parseCode(tokens[1], where, "first code");
        } else if (d == "count") {
            expectArgs(tokens, 1, where);
            int n = parseInteger(tokens[1], where, "count");
            if (n < 0 || n > kMaxCount)
                fail(where, "count " + std::to_string(n) + " is outside 0.." + std::to_string(kMaxCount) +
                                " (at most 255 glyphs)");
            font.count = n;
            font.countLine = where;
        } else if (d == "capital") {
            expectArgs(tokens, 1, where);
            font.capital = parseRanged(tokens[1], where, "capital height", -128, 127);
        } else if (d == "baseline") {
            expectArgs(tokens, 1, where);
            font.baseline = parseRanged(tokens[1], where, "baseline", -128, 127);
        } else if (d == "descender") {
            expectArgs(tokens, 1, where);
            font.descender = parseRanged(tokens[1], where, "descender", -128, 127);
        } else if (d == "data-size") {
            expectArgs(tokens, 1, where);
            int n = parseInteger(tokens[1], where, "data size");
            // The section's own header is 16 bytes, hence the lower bound; the image writer checks
            // the strokes fit.
            if (n < 16 || n > kMaxDataSize)
                fail(where, "data size " + std::to_string(n) + " is outside 16..65535");
            font.dataSize = n;
            font.dataSizeLine = where;
        } else if (d == "default") {
            expectArgs(tokens, 1, where);
            // Whether the default code has a block is checked in finish, since it may come later
            // or in an include.
            font.defaultCode = parseCode(tokens[1], where, "default code");
            font.defaultLine = where;
        } else {
            fail(where, "unknown directive " + describe(tokens[0]));
        }
    }

    // Checks that need the whole source.
    void finish(const std::string& fileName) {
        if (!seenDirectives.count("font")) fail({fileName, 0}, "no 'font' directive (the 4-character name)");
        if (!seenDirectives.count("first")) fail({fileName, 0}, "no 'first' directive");
        if (!seenDirectives.count("count")) fail({fileName, 0}, "no 'count' directive");
        for (const GlyphBlock& g : font.glyphs) {
            // Codes wrap modulo 256: first 250 with count 10 covers 250..255 and 0..3.
            int entry = (g.code - font.first) & 0xFF;
            if (entry >= font.count)
                fail(g.where, "glyph " + std::to_string(g.code) + " is outside the font's codes " +
                                  rangeText());
        }
        if (font.defaultCode && !seenCodes.count(*font.defaultCode))
            fail(font.defaultLine, "default code " + std::to_string(*font.defaultCode) + " has no glyph block");
    }

    // The range as printed in messages: first 250 with count 10 reads "250..259 (modulo 256)".
    std::string rangeText() const {
        if (font.count == 0) return "(count is 0)";
        return std::to_string(font.first) + ".." + std::to_string(font.first + font.count - 1) +
               (font.first + font.count - 1 > 255 ? " (modulo 256)" : "");
    }
};

}  // namespace

// The text is not read from a file, so it is not counted toward the byte limits and is not on the
// include stack.
FontSource parseFontSourceText(std::string_view text, const std::string& fileName,
                               const std::filesystem::path& baseDir) {
    Parser p;
    p.parseText(text, fileName, baseDir, false);
    p.finish(fileName);
    return std::move(p.font);
}

FontSource parseFontSource(const std::filesystem::path& file) {
    std::string why;
    // The main file has the 1 MiB limit; its size counts toward the 16 MiB total for includes.
    const auto text = readSourceFile(file, kMaxSourceBytes, why);
    if (!text) fail({file.string(), 0}, "cannot read the file: " + why);
    Parser p;
    p.bytesRead = text->size();
    p.font.files.push_back(file);
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(file, ec);
    // The main file starts the include chain, so a file including it back is reported as including
    // itself.
    p.includeStack.push_back(ec ? file : canonical);
    p.parseText(*text, file.string(), file.parent_path(), false);
    p.finish(file.string());
    return std::move(p.font);
}

}  // namespace fontc
