// The line syntax that the font and dictionary sources share: tokens, and errors that
// carry their file and line apart from their message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary_source.h"
#include "source_line.h"

namespace fontc {
namespace {

std::string shown(const std::vector<Token>& tokens) {
    std::string out;
    for (const Token& t : tokens) out += (out.empty() ? "" : " ") + describe(t);
    return out;
}

TEST(SourceLine, SplitsWordsStringsAndCharactersUpToAComment) {
    struct Case {
        std::string line, tokens;
    };
    const Case cases[] = {
        {"glyph 'A' width 12 # the capital", "'glyph' 'A' 'width' '12'"},
        {"\tmove -3\t+4\r", "'move' '-3' '+4'"},
        {"description \"a \\\"b\\\" \\\\ 'c' # d\"", "'description' \"a \"b\" \\ 'c' # d\""},
        {"x\"y\"'z'w", "'x' \"y\" 'z' 'w'"},                 // quotes end a word
        {"'\\''  \"\"", "''' \"\""},
        {"# only a comment \"unclosed", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const auto tokens = tokenizeLine(c.line, {"t.font", 1});
        EXPECT_EQ(shown(tokens), c.tokens) << c.line;
    }
    const auto kinds = tokenizeLine("w \"s\" 'c'", {"t.font", 1});
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[0].kind, TokenKind::Word);
    EXPECT_FALSE(kinds[0].quoted());
    EXPECT_EQ(kinds[1].kind, TokenKind::String);
    EXPECT_EQ(kinds[2].kind, TokenKind::Char);
    EXPECT_TRUE(kinds[2].quoted());
}

TEST(SourceLine, AnErrorKnowsItsFileAndLineApartFromItsMessage) {
    struct Case {
        std::string line, message;
    };
    const Case cases[] = {
        {"description \"a\\nb\"", "unknown escape \\n (only \\\\ \\\" \\' are known)"},
        {"description \"open", "missing closing \""},
        {"glyph 'A", "missing closing '"},
        {"glyph 'A\\", "missing closing '"},                  // an escape cut off by the line end
        {std::string("glyph 65 width 4 m 0\0 0", 23), "the line holds a zero byte"},
    };
    for (const Case& c : cases) {
        try {
            tokenizeLine(c.line, {"dir/t.font", 7});
            ADD_FAILURE() << "no error for " << c.line;
        } catch (const SourceError& e) {
            EXPECT_EQ(e.where().file, "dir/t.font");
            EXPECT_EQ(e.where().line, 7);
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(std::string(e.what()), "dir/t.font:7: " + c.message);
        }
    }
    EXPECT_STREQ(SourceError({"t.font", 0}, "no 'font' directive").what(), "t.font: no 'font' directive");
}

// A dictionary's sign is a glyph block of the font source: its errors come back with
// the dictionary's line and the entry named in the message, not in the location.
TEST(SourceLine, TheDictionarySourceLocatesItsErrorsTheSameWay) {
    const std::string entry = "entry \"hello\"\n  description1 \"a\"\n  description2 \"b\"\n";
    struct Case {
        std::string source;
        int line;
        std::string message;
    };
    const Case cases[] = {
        {"dictionary ABC\n" + entry + "  sign width 20 m 0 0\n  d 99 0 end\n", 6,
         "entry 1 \"hello\": x 99 is outside -64..63"},
        {"dictionary ABC\n" + entry + "  sign width 20 m 0 0 end\n" + std::string("ent\0ry \"x\"\n", 11), 6,
         "the line holds a zero byte"},
        {"dictionary ABC\n" + entry + "  sign width 20 m 0 0 end\n  synonyms 'x\n", 6,
         "missing closing '"},
    };
    for (const Case& c : cases) {
        try {
            dictc::parseDictionaryText(c.source, "t.dict");
            ADD_FAILURE() << "no error for " << c.source;
        } catch (const SourceError& e) {
            EXPECT_EQ(e.where().file, "t.dict");
            EXPECT_EQ(e.where().line, c.line) << e.what();
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

}  // namespace
}  // namespace fontc
