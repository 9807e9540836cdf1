#pragma once
// Dictionaries for the tests: records made in memory, and sources compiled with the
// dictionary compiler into real files in the test's directory.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/dictionary_table.h"
#include "dictionary_source.h"

namespace dicttest {

inline dictionary::DictionaryEntry entry(const std::string& word, const std::string& synonyms = "",
                                         std::uint8_t signCode = 0) {
    dictionary::DictionaryEntry e{};
    e.signCode = signCode;
    std::strncpy(e.word, word.c_str(), sizeof e.word - 1);
    std::strncpy(e.synonyms, synonyms.c_str(), sizeof e.synonyms - 1);
    std::strcpy(e.description1, ("first line of " + word).c_str());
    std::strcpy(e.description2, ("second line of " + word).c_str());
    return e;
}

inline std::string bytesOf(const dictionary::DictionaryEntry& e) {
    return std::string(reinterpret_cast<const char*>(&e), sizeof e);
}

inline void writeBytes(const std::filesystem::path& file, const void* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Compiles a dictionary source and writes its two files into dir under the names
// the compiler gives them.
inline dictc::Dictionary compileInto(const std::string& source, const std::filesystem::path& dir) {
    dictc::Dictionary d = dictc::parseDictionaryText(source, "test.dict");
    const auto records = dictc::buildDictionaryFile(d);
    const auto font = dictc::buildSignFont(d);
    writeBytes(dir / d.dictionaryFileName(), records.data(), records.size());
    writeBytes(dir / d.signFontFileName(), font.data(), font.size());
    return d;
}

// A source of the given words; entry i's synonyms are "syn i" unless its word is in
// noSynonyms, and its sign a line from (0, 0) to (20, 40) in a font of height 40.
inline std::string sourceOf(const std::vector<std::string>& words, const std::string& name = "PAL1",
                            const std::vector<std::string>& noSynonyms = {}) {
    std::ostringstream s;
    s << "dictionary " << name << "\ncapital 40\n";
    for (std::size_t i = 0; i < words.size(); ++i) {
        s << "entry \"" << words[i] << "\"\n";
        bool none = false;
        for (const auto& w : noSynonyms) none = none || w == words[i];
        if (!none) s << "  synonyms \"syn " << i << "\"\n";
        s << "  description1 \"first line of " << words[i] << "\"\n"
          << "  description2 \"second line of " << words[i] << "\"\n"
          << "  sign width 20 m 0 0 d 20 40 end\n";
    }
    return s.str();
}

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace dicttest
