/*
 * Turns a dictionary source into a Dictionary by reading it line by line through Parser. Parser
 * fills the entries itself and rebuilds the sign lines as font-source text for fontc to parse into
 * the sign font. It keeps one font-source line for every source line, so the font parser's
 * messages carry the dictionary file's own line numbers, and rethrowWithEntry adds the entry they
 * belong to. parseDictionarySource reads the file and hands its text to parseDictionaryText, which
 * ends with Parser::finish. The two build functions then turn the result into the dictionary
 * file's records and the sign font image.
 */
#include "dictionary_source.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <optional>

#include "dictionary/dictionary_table.h"
#include "platform/data_file.h"

namespace dictc {

namespace {

using fontc::SourceError;
using fontc::SourceLocation;
using fontc::Token;
using fontc::fail;

// Each record field is one byte longer than the longest text it takes, so a text of the maximum
// length still has a zero byte after it.
static_assert(sizeof dictionary::DictionaryEntry::word == kMaxWord + 1);
static_assert(sizeof dictionary::DictionaryEntry::synonyms == kMaxSynonyms + 1);
static_assert(sizeof dictionary::DictionaryEntry::description1 == kMaxDescription + 1);
// One entry per grid place: sign codes run from kFirstSignCode to kFirstSignCode + 74.
static_assert(kMaxEntries == dictionary::kGridPlaces);

// Per-file parse state; readLine is called once per line in order, then finish once.
struct Parser {
    std::string fileName;
    Dictionary dictionary;
    // Lines that are not part of the font stay empty strings, which the font parser skips while
    // still counting them.
    std::vector<std::string> fontLines;       // the sign font's source, line for line
    std::optional<SourceLocation> nameLine, capitalLine;
    // True while a sign block spans lines; those lines are copied to fontLines verbatim until one
    // ends with an unquoted end.
    bool inSign = false;
    // Which of the current entry's lines were given, and where.
    std::optional<SourceLocation> synonymsLine, description1Line, description2Line, signLine;

    // The entry being read is always the last one pushed; null before the first entry line.
    Entry* current() { return dictionary.entries.empty() ? nullptr : &dictionary.entries.back(); }

    // Numbered from 1 for messages, e.g. index 2 gives: entry 3 "hello".
    std::string entryLabel(std::size_t index) const {
        return "entry " + std::to_string(index + 1) + " \"" + dictionary.entries[index].word + "\"";
    }

    // Outside any entry the message is left as it is.
    [[noreturn]] void failInEntry(const SourceLocation& where, const std::string& message) {
        fail(where, current() != nullptr ? entryLabel(dictionary.entries.size() - 1) + ": " + message : message);
    }

    // Exactly the directive and one quoted token, e.g. synonyms "a, b"; a second value or an
    // unquoted word fails.
    const std::string& onlyText(const std::vector<Token>& tokens, const SourceLocation& where) {
        if (tokens.size() != 2 || !tokens[1].quoted())
            failInEntry(where, "'" + tokens[0].text + "' takes one quoted text");
        return tokens[1].text;
    }

    // A text of the dictionary file: printable ASCII (the screen's characters), within
    // its field.
    std::string fieldValue(const std::vector<Token>& tokens, const SourceLocation& where, int limit,
                           const std::string& what) {
        const std::string& text = onlyText(tokens, where);
        // A byte outside 32..126, such as a tab or a UTF-8 byte, is reported in hex, e.g. 0x09.
        for (unsigned char c : text)
            if (c < 32 || c > 126) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "0x%02X", c);
                failInEntry(where, "the " + what + " holds the byte " + hex +
                                       ", which is not a printable ASCII character");
            }
        // The length is checked after the characters, so a long text with a bad byte reports the
        // byte.
        if (static_cast<int>(text.size()) > limit)
            failInEntry(where, "the " + what + " is " + std::to_string(text.size()) +
                                   " characters long; at most " + std::to_string(limit) + " fit");
        return text;
    }

    // seen holds the first line's location, so the second occurrence can name it.
    void once(std::optional<SourceLocation>& seen, const std::string& what, const SourceLocation& where) {
        if (seen)
            failInEntry(where, "'" + what + "' given twice (first at line " + std::to_string(seen->line) + ")");
        seen = where;
    }

    void needEntry(const std::string& what, const SourceLocation& where) {
        if (current() == nullptr) fail(where, "'" + what + "' belongs to an entry: begin one with entry \"WORD\"");
    }

    // Checks that the previous entry is complete and clears the per-entry lines for the next one;
    // synonyms is optional and the other three are required, reported at the entry's own line.
    void finishEntry() {
        Entry* e = current();
        if (e == nullptr) return;
        const char* missing = !description1Line ? "description1" : !description2Line ? "description2"
                            : !signLine          ? "sign"
                                                 : nullptr;
        if (missing != nullptr) fail(e->where, entryLabel(dictionary.entries.size() - 1) + ": no '" + missing + "' line");
        synonymsLine = description1Line = description2Line = signLine = std::nullopt;
    }

    void dictionaryName(const std::vector<Token>& tokens, const SourceLocation& where) {
        if (nameLine) fail(where, "'dictionary' given twice (first at line " + std::to_string(nameLine->line) + ")");
        nameLine = where;
        if (tokens.size() != 2) fail(where, "'dictionary' takes one name");
        const std::string& name = tokens[1].text;
        // Three or four letters or digits, upper-cased below: "pal1" becomes PAL1, writing
        // PAL1.DCT and PALS.CHR.
        bool plain = name.size() >= 3 && name.size() <= 4;
        for (char c : name) plain = plain && std::isalnum(static_cast<unsigned char>(c));
        if (!plain)
            fail(where, "the dictionary name '" + name + "' must be 3 or 4 letters or digits: the dictionary "
                        "file is the name followed by .DCT and its sign font the first three followed by S.CHR");
        for (char c : name) dictionary.name.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }

    // description, capital and descender lines describe the sign font and are passed to it
    // unchanged.
    void beforeEntries(const std::vector<Token>& tokens, const SourceLocation& where, const std::string& line) {
        if (current() != nullptr)
            fail(where, "'" + tokens[0].text + "' describes the sign font and belongs before the first entry" +
                            (tokens[0].text == "description" ? " (an entry has description1 and description2)" : ""));
        // The line is remembered so finish supplies a default capital only when none is given.
        if (tokens[0].text == "capital") capitalLine = where;
        fontLines.back() = line;   // the font source reads and checks it
    }

    void entry(const std::vector<Token>& tokens, const SourceLocation& where) {
        finishEntry();
        // Counted before the new entry is added, so the 76th entry line fails.
        if (static_cast<int>(dictionary.entries.size()) == kMaxEntries)
            fail(where, "more than " + std::to_string(kMaxEntries) + " entries: the browser shows 75 words");
        if (tokens.size() != 2 || !tokens[1].quoted()) fail(where, "'entry' takes one quoted text, the word");
        Entry next;
        next.where = where;
        // The sign code follows the position: the third entry (index 2) gets 33 + 2 = 35.
        next.signCode = static_cast<std::uint8_t>(kFirstSignCode + dictionary.entries.size());
        // The raw text is stored and the entry pushed before validation, so fieldValue's messages
        // already name this entry.
        next.word = tokens[1].text;   // named in the messages about it
        dictionary.entries.push_back(next);
        // The same text again, now checked for printable characters and the 13-character limit.
        const std::string word = fieldValue(tokens, where, kMaxWord, "word");
        if (word.empty() || word[0] == ' ')
            failInEntry(where, "the word must begin with a character other than a blank: it is its key in the grid");
    }

    void sign(const std::vector<Token>& tokens, const SourceLocation& where, const std::string& line) {
        needEntry("sign", where);
        once(signLine, "sign", where);
        // tokens[1] must be the unquoted word width; the value and any records are left to the
        // font parser.
        if (tokens.size() < 3 || tokens[1].quoted() || tokens[1].text != "width")
            failInEntry(where, "a sign begins with: sign width W");
        // The sign is the font source's glyph block for the entry's code.
        const std::size_t at = line.find("sign");
        fontLines.back() = "glyph " + std::to_string(current()->signCode) + line.substr(at + 4);
        // If the line does not close the block, following lines are copied as they are until an
        // end.
        inSign = !(tokens.back().text == "end" && !tokens.back().quoted());
    }

    void readLine(const std::string& line, int number) {
        const SourceLocation where{fileName, number};
        // Every source line gets a font line, empty unless one of the branches fills it.
        fontLines.emplace_back();
        const std::vector<Token> tokens = fontc::tokenizeLine(line, where);
        // Inside a sign block, directives are not interpreted, so a word such as entry there
        // reaches the font parser as a record error.
        if (inSign) {
            fontLines.back() = line;
            if (!tokens.empty() && !tokens.back().quoted() && tokens.back().text == "end") inSign = false;
            return;
        }
        if (tokens.empty()) return;
        const std::string& directive = tokens[0].text;
        if (tokens[0].quoted()) fail(where, "a line begins with a directive, not a quoted text");
        if (directive == "dictionary") dictionaryName(tokens, where);
        else if (directive == "description" || directive == "capital" || directive == "descender")
            beforeEntries(tokens, where, line);
        else if (directive == "entry") entry(tokens, where);
        else if (directive == "synonyms") {
            needEntry(directive, where);
            once(synonymsLine, directive, where);
            current()->synonyms = fieldValue(tokens, where, kMaxSynonyms, directive);
        } else if (directive == "description1") {
            needEntry(directive, where);
            once(description1Line, directive, where);
            current()->description1 = fieldValue(tokens, where, kMaxDescription, directive);
        } else if (directive == "description2") {
            needEntry(directive, where);
            once(description2Line, directive, where);
            current()->description2 = fieldValue(tokens, where, kMaxDescription, directive);
        } else if (directive == "sign") sign(tokens, where, line);
        else failInEntry(where, "unknown directive '" + directive + "'");
    }

    // The font source's messages name a line; add the entry whose sign it is.
    [[noreturn]] void rethrowWithEntry(const SourceError& error) {
        if (error.where().file == fileName && error.where().line > 0)
            for (std::size_t i = dictionary.entries.size(); i-- > 0;)
                if (error.where().line >= dictionary.entries[i].where.line)
                    fail(error.where(), entryLabel(i) + ": " + error.message());
        throw error;
    }

    // lines is the count of source lines, used when an open sign block has no line of its own to
    // point at.
    void finish(int lines) {
        // signLine is still set here because finishEntry has not yet run for the last entry.
        if (inSign) fail(signLine.value_or(SourceLocation{fileName, lines}),
                         entryLabel(dictionary.entries.size() - 1) + ": the sign has no 'end'");
        finishEntry();
        if (!nameLine) fail({fileName, 1}, "no 'dictionary NAME' line: the dictionary needs a name");

        // The font's header lines follow the source's own, so every line keeps its number.
        fontLines.push_back("font " + dictionary.name.substr(0, 3) + "S");
        fontLines.push_back("first " + std::to_string(kFirstSignCode));
        // count covers codes kFirstSignCode onwards, one per entry, so every sign code is within
        // the font.
        fontLines.push_back("count " + std::to_string(dictionary.entries.size()));
        if (!capitalLine) fontLines.push_back("capital " + std::to_string(kDefaultCapital));
        std::string text;
        for (const std::string& l : fontLines) text += l + "\n";
        try {
            // baseDir "." only matters for include lines.
            dictionary.signFont = fontc::parseFontSourceText(text, fileName, ".");
        } catch (const SourceError& e) {
            rethrowWithEntry(e);
        }
    }
};

}  // namespace

// Lines are split on '\n' and numbered from 1. A last line without a newline is still read, and a
// trailing newline adds no empty line.
Dictionary parseDictionaryText(std::string_view text, const std::string& fileName) {
    Parser parser;
    parser.fileName = fileName;
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        parser.readLine(std::string(text.substr(start, end - start)), ++number);
        start = end + 1;
    }
    parser.finish(number);
    return parser.dictionary;
}

// Errors reading the file name its full path; messages from parsing use only its file name.
Dictionary parseDictionarySource(const std::filesystem::path& file) {
    // Read as the program reads its data files: a FIFO or a device is refused, not
    // waited on or read without end. A source of 76 entries is a few dozen KB.
    constexpr std::size_t kMaxSourceBytes = std::size_t{1} << 20;
    const platform::FileContents source = platform::readDataFile(file.string(), kMaxSourceBytes);
    // A status other than Open covers a missing file, a directory, a FIFO or a device, described
    // in the message.
    if (source.status != platform::DataFile::Status::Open)
        fail({file.string(), 0}, "cannot be read: " + platform::describeFailure(source.status, 0));
    // The reader stops at the limit and flags tooLong rather than returning a cut text.
    if (source.tooLong) fail({file.string(), 0}, "more than 1 MiB, too large for a dictionary source");
    return parseDictionaryText(std::string_view(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()),
                               file.filename().string());
}

// Builds the dictionary file as one record per entry, in source order, with no header.
std::vector<std::uint8_t> buildDictionaryFile(const Dictionary& dictionary) {
    std::vector<std::uint8_t> bytes;
    for (const Entry& e : dictionary.entries) {
        // Value-initialised, so every byte past a copied text is zero; the lengths were bounded by
        // fieldValue when parsing.
        dictionary::DictionaryEntry record{};
        record.signCode = e.signCode;
        std::memcpy(record.word, e.word.data(), e.word.size());
        std::memcpy(record.synonyms, e.synonyms.data(), e.synonyms.size());
        std::memcpy(record.description1, e.description1.data(), e.description1.size());
        std::memcpy(record.description2, e.description2.data(), e.description2.size());
        // The record's bytes are appended exactly as they lie in memory.
        const auto* raw = reinterpret_cast<const std::uint8_t*>(&record);
        bytes.insert(bytes.end(), raw, raw + sizeof record);
    }
    return bytes;
}

std::vector<std::uint8_t> buildSignFont(const Dictionary& dictionary) {
    return fontc::buildFontImage(dictionary.signFont);
}

}  // namespace dictc
