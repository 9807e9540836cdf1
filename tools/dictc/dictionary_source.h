#pragma once
// The text form of a dictionary (data/dictionary/*.dict): parsed into the entries of
// the dictionary file and the glyphs of its sign font, and written as both files.
// The format is described in tools/dictc/README.md; its lines split into tokens as the
// font sources' do (source_line.h). Every error is a fontc::SourceError that names the
// file and line, and whose message names the entry when there is one
// ("PAL1.dict:12: entry 3 \"hello\": ...").
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "font_source.h"

namespace dictc {

// What the browser and the dictionary file hold room for.
inline constexpr int kMaxEntries = 75;
inline constexpr int kMaxWord = 13;
inline constexpr int kMaxSynonyms = 47;
inline constexpr int kMaxDescription = 80;
// Entry i's sign is the sign font's character kFirstSignCode + i.
inline constexpr int kFirstSignCode = 33;
inline constexpr int kDefaultCapital = 40;

struct Entry {
    std::string word, synonyms, description1, description2;
    std::uint8_t signCode = 0;
    fontc::SourceLocation where;   // its entry line
};

struct Dictionary {
    std::string name;                // the base name in capitals, 3 or 4 characters
    std::vector<Entry> entries;      // in source order: the grid's order
    fontc::FontSource signFont;      // one glyph per entry

    std::string dictionaryFileName() const { return name + ".DCT"; }
    std::string signFontFileName() const { return name.substr(0, 3) + "S.CHR"; }
};

Dictionary parseDictionarySource(const std::filesystem::path& file);
// The same for text held in memory; fileName is used in messages.
Dictionary parseDictionaryText(std::string_view text, const std::string& fileName);

// The dictionary file: one 226-byte record an entry, back to back.
std::vector<std::uint8_t> buildDictionaryFile(const Dictionary& dictionary);
// The sign font image (the bytes of its .CHR file).
std::vector<std::uint8_t> buildSignFont(const Dictionary& dictionary);

}  // namespace dictc
