// The practice's rules that need no screen: the speed and its times, the log's lines,
// usable words, and the letters a wrong answer misread.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>

#include "practice/answer_check.h"
#include "practice/practice_log.h"
#include "practice/practice_speed.h"
#include "practice/word_choice.h"
#include "practice/word_list.h"

namespace practice {
namespace {

// Each row traces one display time. startSpeed is 1000 / displayMs, held between 0.5 and 8.0.
// signMs is 1000 / speed, and the double-letter blank is a fifth of that. So 400 ms gives 2.5, 400
// and 80, while 100 ms would give 10 but stops at 8.0, for 125 ms rather than 100.
TEST(PracticeSpeed, StartsFromDisplayMsWithinItsBoundsAndMovesByATenth) {
    struct Case {
        unsigned displayMs;
        const char* shown;
        unsigned signMs, blankMs;
    };
    const Case cases[] = {
        {1000, "1.0", 1000, 200}, {400, "2.5", 400, 80},     {300, "3.3", 300, 60},
        {100, "8.0", 125, 25},    {15000, "0.5", 2000, 400}, {2000, "0.5", 2000, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.displayMs);
        const double speed = startSpeed(c.displayMs);
        // speedText shows one decimal, so 1000 / 300 = 3.33 is shown as "3.3".
        EXPECT_EQ(speedText(speed), c.shown);
        EXPECT_EQ(signMs(speed), c.signMs);
        EXPECT_EQ(doubleLetterBlankMs(speed), c.blankMs);
    }
    // A step of a tenth from 1.0 reaches 1.1, a sign of 1000 / 1.1 = 909 ms, or 0.9, a sign of
    // 1111 ms. A step from 7.5 or from 0.52 lands exactly on the named bound.
    EXPECT_EQ(speedText(faster(1.0)), "1.1");
    EXPECT_EQ(signMs(faster(1.0)), 909u);
    EXPECT_EQ(signMs(slower(1.0)), 1111u);
    EXPECT_EQ(faster(7.5), kFastest);
    EXPECT_EQ(slower(0.52), kSlowest);
}

TEST(PracticeSpeed, ShowsAPointWhateverTheLocale) {
    // A locale whose decimal mark is a comma, where the system has one.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"}) {
        // Locales the system lacks are skipped. "C" always exists, so the checks run at least
        // once.
        if (std::setlocale(LC_NUMERIC, name) == nullptr) continue;
        EXPECT_EQ(speedText(2.5), "2.5") << name;
        // The log line must not depend on the locale either. 0.95 is rounded to "1.0", not cut to
        // "0.9".
        EXPECT_EQ(logLine(0, "CAB", 0.95, Result::Right), "1970-01-01T00:00:00Z\tCAB\t1.0\tright\n") << name;
    }
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(PracticeLog, WritesOneTabSeparatedLineInUtc) {
    // The log's first field is UTC in this form, whatever the local zone.
    EXPECT_EQ(isoTime(0), "1970-01-01T00:00:00Z");
    EXPECT_EQ(isoTime(1700000000), "2023-11-14T22:13:20Z");
    // This is the last second of 2000-02-29, a century year that is still a leap year.
    EXPECT_EQ(isoTime(951782400 + 86399), "2000-02-29T23:59:59Z");
    // A time before the epoch still formats, as the second before it.
    EXPECT_EQ(isoTime(-1), "1969-12-31T23:59:59Z");
    // The fields are time, word, speed with one decimal and the result's word, split by tabs and
    // ended by a newline.
    EXPECT_EQ(logLine(1700000004, "BOOK", 2.5, Result::Second), "2023-11-14T22:13:24Z\tBOOK\t2.5\tsecond\n");
    EXPECT_EQ(logLine(0, "CAB", 8.0, Result::Missed), "1970-01-01T00:00:00Z\tCAB\t8.0\tmissed\n");
}

TEST(PracticeLog, ReadsBackItsOwnLinesAndNothingElse) {
    struct Case {
        const char* line;
        const char* word;   // nullptr: the line is skipped
        Result result;
    };
    // Accepted lines: any zone offset, a lower-case word (given back in capitals), and a speed
    // above 8.0. Refused lines: an unknown result, a field too many or too few, a blank in place
    // of the T, blanks in or around the word, a comma or no digit before the point, a 21-letter
    // word, and empty fields.
    const Case cases[] = {
        {"2023-11-14T22:13:24Z\tBOOK\t2.5\tsecond", "BOOK", Result::Second},
        {"2023-11-14T22:13:24+01:00\tcab\t1.0\tright", "CAB", Result::Right},
        {"2023-11-14T22:13:24Z\tCAB\t10.0\tmissed", "CAB", Result::Missed},
        {"2023-11-14T22:13:24Z\tCAB\t1.0\twrong", nullptr, Result::None},
        {"2023-11-14T22:13:24Z\tCAB\t1.0\tright\textra", nullptr, Result::None},
        {"2023-11-14T22:13:24Z\tCAB\t1.0", nullptr, Result::None},
        {"2023-11-14 22:13:24\tCAB\t1.0\tright", nullptr, Result::None},
        {"2023-11-14T22:13:24Z\tCA B\t1.0\tright", nullptr, Result::None},
        {"2023-11-14T22:13:24Z\t CAB\t1.0\tright", nullptr, Result::None},
        {"2023-11-14T22:13:24Z\tCAB\t1,0\tright", nullptr, Result::None},
        {"2023-11-14T22:13:24Z\tCAB\t.5\tright", nullptr, Result::None},
        {"2023-11-14T22:13:24Z\tABCDEFGHIJKLMNOPQRSTU\t1.0\tright", nullptr, Result::None},
        {"", nullptr, Result::None},
        {"\t\t\t", nullptr, Result::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto entry = parseLogLine(c.line);
        // ASSERT ends the whole test if presence is wrong, so an empty entry is never dereferenced
        // below.
        ASSERT_EQ(entry.has_value(), c.word != nullptr);
        if (!entry) continue;
        EXPECT_EQ(entry->word, c.word);
        EXPECT_EQ(entry->result, c.result);
    }
}

TEST(PracticeWords, AUsableWordIsOneToTwentyLettersBetweenBlanks) {
    EXPECT_EQ(usableWord("cab"), "CAB");
    // Tabs and form feeds count as blanks around the word, and the word comes back in capitals.
    EXPECT_EQ(usableWord(" \tBook \f"), "BOOK");
    EXPECT_EQ(usableWord("a"), "A");
    EXPECT_EQ(usableWord(std::string(20, 'z')), std::string(20, 'Z'));
    // An empty result means unusable. Inner blanks, apostrophes, hyphens, digits, bytes above 127
    // (a UTF-8 accented letter) and 21 letters are all refused.
    for (const char* line : {"", "   ", "ice cream", "don't", "x-ray", "abc1", "caf\xc3\xa9", "ABCDEFGHIJKLMNOPQRSTU"})
        EXPECT_EQ(usableWord(line), "") << line;
}

TEST(PracticeAnswers, MissedLettersAreThoseTheAnswerLeftOut) {
    struct Case {
        const char* word;
        const char* answer;
        const char* missed;   // each missed letter once per miss
    };
    // The answer is lined up with the word, so a left-out or extra letter does not shift every
    // later one. BOK against BOOK misses one O only, and XCAB against CAB misses nothing. A swap
    // such as MEAT for TEAM misses both moved letters.
    const Case cases[] = {
        {"CAB", "CAP", "B"},
        {"BOOK", "BOK", "O"},          // one O left out: the other letters still line up
        {"CAB", "XCAB", ""},           // one letter too many misreads none of the word's
        {"NEST", "MEST", "N"},
        {"TEAM", "MEAT", "TM"},
        {"CAB", "Z", "CAB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " read as " + c.answer);
        // Zeroed for each case, so each row's counts come only from its own word and answer.
        std::uint16_t counts[26] = {};
        countMissedLetters(c.word, c.answer, counts);
        std::string missed;
        // Rebuilt in letter order, each letter repeated by its count, and compared with the
        // expected letters sorted, so the order of the misses does not matter.
        for (int i = 0; i < 26; ++i) missed += std::string(counts[i], static_cast<char>('A' + i));
        std::string expected = c.missed;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(missed, expected);
    }
    std::uint16_t counts[26] = {};
    // No misses gives an empty text.
    EXPECT_EQ(lettersMissedMost(counts), "");
    counts['R' - 'A'] = 2;
    counts['E' - 'A'] = 5;
    counts['N' - 'A'] = 2;
    counts['A' - 'A'] = 1;
    // E, missed 5 times, comes first, then the two letters missed twice in alphabetical order. A,
    // missed once, is left out here.
    EXPECT_EQ(lettersMissedMost(counts), "E, N, R");
}

TEST(PracticeChoice, WordLengthsGrowWithTheSpeed) {
    struct Case {
        double speed;
        int shortest, longest;
    };
    // These rows fit shortest = the whole part of the speed but at least 1, and longest = that
    // whole part + 3. So 2.5 gives 2 to 5, and 0.5 gives 1 to 3.
    for (const Case& c : {Case{0.5, 1, 3}, Case{1.0, 1, 4}, Case{2.5, 2, 5}, Case{5.0, 5, 8}, Case{8.0, 8, 11}}) {
        EXPECT_EQ(lengthsFor(c.speed).shortest, c.shortest) << c.speed;
        EXPECT_EQ(lengthsFor(c.speed).longest, c.longest) << c.speed;
    }
}

}  // namespace
}  // namespace practice
