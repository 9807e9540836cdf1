// palmora-dictc's source reader: what it writes for a good source, and the message
// for every rule a source can break.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dictionary/dictionary_table.h"
#include "dictionary_fixtures.h"
#include "fonts/font_image.h"

namespace {

const std::string kHeader = "dictionary PAL1\n";

std::string entryText(const std::string& word, const std::string& extra = "",
                      const std::string& sign = "  sign width 20 m 0 0 d 20 40 end\n") {
    return "entry \"" + word + "\"\n  description1 \"one\"\n  description2 \"two\"\n" + extra + sign;
}

// The compiler's message for a source, or "" when it compiles.
std::string messageFor(const std::string& source) {
    // Both the parse and the sign-font build run, so a rule is reported whichever of the two steps
    // enforces it.
    try {
        const dictc::Dictionary d = dictc::parseDictionaryText(source, "test.dict");
        dictc::buildSignFont(d);
    } catch (const fontc::SourceError& e) {
        return e.what();
    }
    return "";
}

TEST(DictionaryCompiler, WritesOneRecordAnEntryAndAGlyphForEach) {
    const std::string source = dicttest::readText(PALMORA_TEST_SOURCE_DIR "/small.dict");
    const dictc::Dictionary d = dictc::parseDictionaryText(source, "small.dict");
    EXPECT_EQ(d.dictionaryFileName(), "TST1.DCT");
    EXPECT_EQ(d.signFontFileName(), "TSTS.CHR");

    const auto records = dictc::buildDictionaryFile(d);
    // The dictionary file is the records back to back with nothing else, so three entries give
    // exactly three record sizes.
    ASSERT_EQ(records.size(), 3 * sizeof(dictionary::DictionaryEntry));
    dictionary::DictionaryEntry r[3];
    std::memcpy(r, records.data(), records.size());
    // Starts zero-filled, so the bytes after each text and any padding must also be zero in the
    // byte-for-byte check below.
    const dictionary::DictionaryEntry hello = [] {
        dictionary::DictionaryEntry e{};
        e.signCode = '!';
        std::strcpy(e.word, "Hello");
        std::strcpy(e.synonyms, "hi, greetings");
        std::strcpy(e.description1, "Flat hand at the forehead, fingers together, palm out.");
        std::strcpy(e.description2, "Move it out and away from the head, like a salute.");
        return e;
    }();
    EXPECT_EQ(dicttest::bytesOf(r[0]), dicttest::bytesOf(hello));
    // Sign codes follow entry order from '!' (33): the second entry gets '"' and the third '#'.
    EXPECT_EQ(r[1].signCode, '"');
    EXPECT_STREQ(r[1].synonyms, "");
    EXPECT_STREQ(r[2].word, "Thank you");
    EXPECT_EQ(r[2].signCode, '#');

    const auto font = dictc::buildSignFont(d);
    // A header comes back only when the image passes its checks, so the assertion stops the test
    // before a section is read from a bad image.
    const fonts::HeaderCheck check = fonts::checkFontImage(font);
    ASSERT_TRUE(check.header.has_value());
    EXPECT_EQ(std::string(check.header->name.data(), 4), "TSTS");
    const fonts::StrokeSection section = fonts::StrokeSection::of(font, *check.header);
    // One glyph per entry, numbered from the first sign code 33; each width comes from its entry's
    // sign, 20 for the first and 30 for the third.
    EXPECT_EQ(section.firstCode(), 33);
    EXPECT_EQ(section.count(), 3);
    EXPECT_EQ(section.capital(), 40);
    EXPECT_EQ(section.width('!'), 20);
    EXPECT_EQ(section.width('#'), 30);
}

TEST(DictionaryCompiler, NamesTheFileLineAndEntryOfEveryBrokenRule) {
    std::string many = kHeader;
    for (int i = 0; i < 76; ++i) many += entryText("w" + std::to_string(i));
    const struct {
        const char* rule;
        std::string source;
        std::string message;   // the start of the compiler's message
    } cases[] = {
        {"word of 14", kHeader + entryText("Fourteen chars"),
         "test.dict:2: entry 1 \"Fourteen chars\": the word is 14 characters long; at most 13 fit"},
        {"word of 13", kHeader + entryText("Thirteen char"), ""},
        {"synonyms of 48", kHeader + entryText("a", "  synonyms \"" + std::string(48, 's') + "\"\n"),
         "test.dict:5: entry 1 \"a\": the synonyms is 48 characters long; at most 47 fit"},
        {"synonyms of 47", kHeader + entryText("a", "  synonyms \"" + std::string(47, 's') + "\"\n"), ""},
        {"description1 of 81",
         kHeader + "entry \"a\"\n  description1 \"" + std::string(81, 'd') + "\"\n  description2 \"\"\n  sign width 0 end\n",
         "test.dict:3: entry 1 \"a\": the description1 is 81 characters long; at most 80 fit"},
        {"description2 of 81",
         kHeader + "entry \"a\"\n  description1 \"\"\n  description2 \"" + std::string(81, 'd') + "\"\n  sign width 0 end\n",
         "test.dict:4: entry 1 \"a\": the description2 is 81 characters long; at most 80 fit"},
        {"76 entries", many, "test.dict:302: more than 75 entries"},
        {"x of 64", kHeader + entryText("a") + entryText("b", "", "  sign width 20\n  m 0 0 d 64 1\n  end\n"),
         "test.dict:10: entry 2 \"b\": x 64 is outside -64..63"},
        {"y of -65", kHeader + entryText("a", "", "  sign width 20 m 0 -65 end\n"), "test.dict:5: entry 1 \"a\": "},
        {"no description2", kHeader + "entry \"a\"\n  description1 \"x\"\n  sign width 0 end\n",
         "test.dict:2: entry 1 \"a\": no 'description2' line"},
        {"no sign", kHeader + "entry \"a\"\n  description1 \"x\"\n  description2 \"y\"\n",
         "test.dict:2: entry 1 \"a\": no 'sign' line"},
        {"sign without end", kHeader + entryText("a", "", "  sign width 5\n  m 0 0\n"),
         "test.dict:5: entry 1 \"a\": the sign has no 'end'"},
        {"synonyms twice", kHeader + entryText("a", "  synonyms \"x\"\n  synonyms \"y\"\n"),
         "test.dict:6: entry 1 \"a\": 'synonyms' given twice (first at line 5)"},
        {"no dictionary line", entryText("a"), "test.dict:1: no 'dictionary NAME' line"},
        {"name of 2", "dictionary PA\n" + entryText("a"), "test.dict:1: the dictionary name 'PA' must be 3 or 4"},
        {"name of 5", "dictionary PAL12\n", "test.dict:1: the dictionary name 'PAL12' must be 3 or 4"},
        {"name with a dot", "dictionary P.L\n", "test.dict:1: the dictionary name 'P.L' must be 3 or 4"},
        {"not ASCII", kHeader + entryText("Caf\xc3\xa9"),
         "test.dict:2: entry 1 \"Caf\xc3\xa9\": the word holds the byte 0xC3, which is not a printable ASCII"},
        {"empty word", kHeader + entryText(""), "test.dict:2: entry 1 \"\": the word must begin with"},
        {"field before any entry", kHeader + "synonyms \"x\"\n", "test.dict:2: 'synonyms' belongs to an entry"},
        {"font line inside an entry", kHeader + entryText("a") + "description \"x\"\n",
         "test.dict:6: 'description' describes the sign font and belongs before the first entry"},
        {"unknown directive", kHeader + "entry \"a\"\n  drawing 1\n", "test.dict:3: entry 1 \"a\": unknown directive 'drawing'"},
        {"unquoted word", kHeader + "entry Hello\n", "test.dict:2: 'entry' takes one quoted text"},
        {"unclosed quote", kHeader + "entry \"Hello\n", "test.dict:2: missing closing \""},
        {"binary bytes", kHeader + "\x01\xff\x7f\n", "test.dict:2: unknown directive '\x01\xff\x7f'"},
        {"no entries", kHeader, ""},
    };
    for (const auto& c : cases) {
        // An empty expectation needs an exact empty result. Other cases compare only the prefix,
        // and print the full message when it differs.
        const std::string message = messageFor(c.source);
        if (c.message.empty()) EXPECT_EQ(message, "") << c.rule;
        else EXPECT_EQ(message.substr(0, c.message.size()), c.message) << c.rule << ": " << message;
    }
}

}  // namespace
