// Word list files as the practice reads them: the words it keeps and the lines it skips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice/practice_state.h"
#include "practice/word_list.h"
#include "support/program_run.h"

namespace practice {
namespace {

// Each test starts in a fresh temporary directory with the practice state cleared.
class WordList : public shelltest::InTempDir {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        resetPractice();
    }
    // Texts in table order, which is the order in which each word was first read.
    static std::vector<std::string> words() {
        std::vector<std::string> out;
        for (int i = 0; i < state().wordCount; ++i) out.emplace_back(state().words[i].text);
        return out;
    }
};

TEST_F(WordList, KeepsEachUsableWordOnceInCapitalsAndSkipsTheRest) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> words;
    };
    // Every line-end style and a leading byte order mark are handled. A word is kept once, in
    // capitals, at its first place. A line of a million letters or blanks is dropped without
    // harming the line after it.
    const Case cases[] = {
        {"Unix line ends", "cab\nbook\n", {"CAB", "BOOK"}},
        {"DOS line ends, no end on the last", "cab\r\nbook", {"CAB", "BOOK"}},
        {"old Mac line ends", "cab\rbook\r", {"CAB", "BOOK"}},
        {"a byte order mark", "\xEF\xBB\xBF" "cab\n", {"CAB"}},
        {"blanks, blank lines, case and repeats", "  Cab \n\n\tbook\nCAB\nBook\n", {"CAB", "BOOK"}},
        {"unusable lines", "ice cream\n# words\ncab\nx-ray\n2nd\nabcdefghijklmnopqrstu\nbook\n", {"CAB", "BOOK"}},
        {"a line of a million letters", std::string(1000000, 'a') + "\ncab\n", {"CAB"}},
        {"a line of a million blanks", std::string(1000000, ' ') + "\ncab\n", {"CAB"}},
        {"bytes above 127", "caf\xc3\xa9\n\xff\xfe\ncab\n", {"CAB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("list.txt", c.bytes);
        // Empty text means the file was read.
        EXPECT_EQ(loadWordList("list.txt"), "");
        EXPECT_EQ(words(), c.words);
        // findWord gives each word's index in load order.
        for (std::size_t i = 0; i < c.words.size(); ++i) EXPECT_EQ(findWord(c.words[i]), static_cast<int>(i));
    }
    // After the loop the table holds the last case, where CAB is index 0.
    EXPECT_EQ(findWord("cab"), 0) << "found whatever its case";
    // A longer word sharing the prefix is not a match.
    EXPECT_EQ(findWord("CABS"), -1);
}

TEST_F(WordList, ReadsNoMoreThanTheTableHolds) {
    std::string list;
    auto name = [](int i) {
        std::string w;
        // Writes i + 26^3 in base 26, lowest digit first, so each index gets its own name of at
        // least four letters.
        for (int n = i + 26 * 26 * 26; n > 0; n /= 26) w += static_cast<char>('a' + n % 26);
        return w;
    };
    for (int i = 0; i < kWordCapacity + 10; ++i) list += name(i) + "\n";
    writeFile("list.txt", list);
    EXPECT_EQ(loadWordList("list.txt"), "");
    // Loading stops at the table's capacity, keeping the first kWordCapacity words and dropping
    // the ten after them.
    ASSERT_EQ(state().wordCount, kWordCapacity);
    EXPECT_EQ(findWord(name(kWordCapacity - 1)), kWordCapacity - 1);
    EXPECT_EQ(findWord(name(kWordCapacity)), -1);
    // A full table refuses any further word.
    EXPECT_FALSE(addWord("extra"));
}

TEST_F(WordList, AddedWordsJoinTheListOnceEach) {
    writeFile("list.txt", "cab\n");
    ASSERT_EQ(loadWordList("list.txt"), "");
    EXPECT_TRUE(addWord("DOG"));
    // addWord returns false for a word already present, whatever its case, and for an unusable
    // one. Only DOG joins.
    EXPECT_FALSE(addWord("Cab"));
    EXPECT_FALSE(addWord("THANK YOU"));
    EXPECT_EQ(words(), (std::vector<std::string>{"CAB", "DOG"}));
}

}  // namespace
}  // namespace practice
