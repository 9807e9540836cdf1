// Which word comes next: the lengths for the speed, no repeats among the last words,
// and the words missed coming back, in this run and from the log of earlier ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "practice/practice_log.h"
#include "practice/practice_state.h"
#include "practice/word_choice.h"
#include "practice/word_list.h"
#include "support/program_run.h"

namespace practice {
namespace {

// Each test runs in a fresh temporary directory.
class WordChoice : public shelltest::InTempDir {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        resetPractice();
        // A fixed seed makes the choice of words repeatable, so the turn numbers below hold on
        // every run.
        state().random = 12345;
        state().speed = 1.0;
    }
    // Marks the list as the user's own and adds count distinct words of 3 to 7 letters. Each word
    // is i % 5 + 1 a's, then the letter 'a' + i / 5, then x, so 0 gives aax and 5 gives abx.
    static void own(int count) {
        state().ownList = true;
        for (int i = 0; i < count; ++i) addWord(std::string(1 + i % 5, 'a') + static_cast<char>('a' + i / 5) + "x");
    }
    // nextWord gives an index into words; this returns that word's text.
    static std::string next() { return state().words[nextWord()].text; }
};

TEST_F(WordChoice, AMissedWordComesBackThreeWordsLaterThenOnceMoreOnceReadRight) {
    own(30);
    const int missed = nextWord();
    // The miss queues the word to come back.
    noteAnswer(missed, Result::Missed);
    std::vector<int> asked;
    for (int turn = 1; turn <= 20; ++turn) {
        const int word = nextWord();
        asked.push_back(word);
        // Reading it right when it returns queues it once more before it leaves the queue.
        if (word == missed) noteAnswer(word, Result::Right);
    }
    // Turns 4 and 4 + 1 + 8; then it has left the queue and the last words are kept out.
    for (int turn = 1; turn <= 20; ++turn)
        EXPECT_EQ(asked[turn - 1] == missed, turn == 4 || turn == 13) << "turn " << turn;
}

TEST_F(WordChoice, AWordRightOnlyAtTheSecondLookComesBackFiveWordsLater) {
    own(30);
    const int word = nextWord();
    noteAnswer(word, Result::Second);
    // Right only at the second look waits longer than a miss: five other words come first, so it
    // is the sixth asked.
    for (int turn = 1; turn <= 6; ++turn) EXPECT_EQ(nextWord() == word, turn == 6) << "turn " << turn;
}

TEST_F(WordChoice, NoWordOfTheLastEightTurnsWhileOthersRemain) {
    for (int count : {1, 2, 9, 40}) {
        SCOPED_TRACE(std::to_string(count) + " words");
        resetPractice();
        // Reset and reseeded for each count, so the runs do not depend on one another.
        state().random = 777;
        own(count);
        std::vector<int> asked;
        for (int turn = 0; turn < 60; ++turn) asked.push_back(nextWord());
        for (std::size_t t = 0; t < asked.size(); ++t)
            for (std::size_t back = 1; back <= 8 && back <= t; ++back)
                if (static_cast<int>(back) < count) {
                    EXPECT_NE(asked[t], asked[t - back]) << "turn " << t;
                }
        // Nine words or fewer take turns.
        if (count <= 9) {
            // Over 60 turns every word of a small list is asked; none is left out.
            EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), static_cast<std::size_t>(count));
        }
    }
}

TEST_F(WordChoice, TheBuiltInWordsGetLongerWithTheSpeed) {
    for (const char* w : {"at", "cab", "book", "apple", "garden", "morning", "elephant"}) addWord(w);
    struct Case {
        double speed;
        std::size_t shortest, longest;
    };
    // The bounds are lengthsFor's range cut to the lengths this list holds. At 0.5 it allows 1 to
    // 3, but AT, with 2 letters, is the shortest word. At 8.0 only ELEPHANT remains.
    for (const Case& c : {Case{0.5, 2, 3}, Case{1.0, 2, 4}, Case{3.0, 3, 6}, Case{5.0, 5, 8}, Case{8.0, 8, 8}}) {
        SCOPED_TRACE(c.speed);
        state().speed = c.speed;
        for (int i = 0; i < 20; ++i) {
            const std::string word = next();
            EXPECT_GE(word.size(), c.shortest) << word;
            EXPECT_LE(word.size(), c.longest) << word;
        }
    }
    // A list of the user's own is asked in every length.
    state().ownList = true;
    state().speed = 0.5;
    std::set<std::size_t> lengths;
    for (int i = 0; i < 60; ++i) lengths.insert(next().size());
    EXPECT_EQ(lengths.size(), 7u);
}

TEST_F(WordChoice, WordsTheLogShowsMissedOpenTheRunTheLatestFirst) {
    using namespace std::string_literals;
    writeFile("list.txt", "cab\nbook\ndog\ncat\nsun\nhat\npen\ncup\nbed\nmap\nkey\njam\n");
    // The log mixes lines to keep and lines to skip. The embedded zero damages the SUN line, so it
    // is skipped. The 5000-letter line is skipped without losing the lines after it. The last line
    // has no newline and is still read.
    writeFile(kLogName,
              "2024-01-01T10:00:00Z\tBOOK\t1.0\tmissed\n"
              "2024-01-01T10:00:05Z\tDOG\t1.0\tmissed\n"
              "not a line of the log\n"s +
                  std::string(5000, 'x') +
                  "\n"
                  "2024-01-01T10:00:10Z\tCAT\t1.0\tsecond\n"
                  "2024-01-01T10:00:15Z\tDOG\t1.0\tright\n"      // read right since: not queued
                  "2024-01-01T10:00:20Z\tZEBRA\t1.0\tmissed\n"   // not in the list
                  "2024-01-01T10:00:25Z\tSUN\t1.0\tmissed\0\n"s  // damaged
                  "2024-01-01T10:00:30Z\tCUP\t1.0\tmissed");
    std::string first;
    // runPiece runs the lambda inside a program run and reports its exit status. The steps follow
    // start-up's order: list, log, startChoosing, then the first word.
    const auto result = shelltest::runPiece("", [&] {
        ASSERT_EQ(loadWordList("list.txt"), "");
        readLog();
        startChoosing();
        first = next();
    });
    ASSERT_EQ(result.status, 0);
    // CUP, the latest miss, is asked first.
    EXPECT_EQ(first, "CUP");
    // Then every third word: CAT (right only at the second look), then BOOK.
    const PracticeState& s = state();
    std::vector<std::pair<std::string, int>> queued;
    // Copies each queued entry as its word's text and the turn it falls due, then sorts by that
    // turn for the comparison.
    for (int i = 0; i < s.reviewCount; ++i) queued.emplace_back(s.words[s.review[i].word].text, s.review[i].due);
    std::sort(queued.begin(), queued.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(queued, (std::vector<std::pair<std::string, int>>{{"CUP", 0}, {"CAT", 3}, {"BOOK", 6}}));
    // Both DOG's miss and its later right are counted from the log, and that later right keeps it
    // out of the queue.
    EXPECT_EQ(s.words[findWord("DOG")].rights, 1);
    EXPECT_EQ(s.words[findWord("DOG")].misses, 1);
}

}  // namespace
}  // namespace practice
