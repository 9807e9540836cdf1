// A dictionary source of any content, compiled as palmora-dictc compiles one: parsed,
// then built into the dictionary file and its sign font. A dictionary the compiler
// builds must be one the program reads: records of the file's size, and a sign font
// the program registers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dictionary/dictionary_table.h"
#include "dictionary_source.h"
#include "fonts/font_image.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const dictc::Dictionary dictionary = dictc::parseDictionaryText(fuzzing::asText(data, size), "fuzz.dict");
        const std::vector<std::uint8_t> records = dictc::buildDictionaryFile(dictionary);
        if (records.size() != dictionary.entries.size() * sizeof(dictionary::DictionaryEntry)) __builtin_trap();
        if (!fonts::checkFontImage(dictc::buildSignFont(dictionary)).header) __builtin_trap();
    } catch (const fontc::SourceError&) {
    }
    return 0;
}
