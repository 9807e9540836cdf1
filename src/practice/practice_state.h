#pragma once
// The practice's process-wide state in one record: the words it can ask (the word list,
// the dictionary's words), what it knows of each from the log and from this run, the
// words due for another look, the speed and the score. resetPractice brings it back to
// its start-of-run content.
#include <cstdint>

namespace practice {

// The longest word, and the longest answer.
inline constexpr int kWordMax = 20;
// Words beyond this many in a list are not read.
inline constexpr int kWordCapacity = 4096;
// The open-addressing index of the words: twice the table, so a search ends soon.
inline constexpr int kIndexSlots = 2 * kWordCapacity;
inline constexpr int kReviewCapacity = 32;

enum class Result : std::uint8_t { None, Right, Second, Missed };

struct PracticeWord {
    char text[kWordMax + 1];        // capitals, zero-terminated
    std::uint8_t length;
    std::uint16_t rights;           // answered right the first time, from the log and this run
    std::uint16_t misses;           // answered wrong at least once
    Result lastResult;              // the latest answer, from the log or this run
    std::int64_t lastLogLine;       // the log line that gave lastResult; 0 none
    std::int32_t lastTurn;          // the turn it was last asked in this run; -1 never
};

// A word that comes back: asked again at turn due; stage 0 after a miss, 1 once it
// was read right after one (or right only at the second look).
struct ReviewEntry {
    std::int16_t word;
    std::int32_t due;
    std::uint8_t stage;
};

struct PracticeState {
    PracticeWord words[kWordCapacity];
    std::int16_t wordCount;
    std::int16_t index[kIndexSlots];          // a word's number + 1; 0 for an empty slot
    bool ownList;                             // a list of the user's: every length, always
    ReviewEntry review[kReviewCapacity];
    std::int16_t reviewCount;

    double speed;                             // letters per second
    std::int32_t turn;                        // words asked so far
    std::int32_t answered;                    // words answered (right, second or missed)
    std::int32_t right;                       // of those, right or right at the second look
    std::int32_t streak;                      // right the first time in a row since the last change
    double bestSpeed;                         // the fastest speed of a word read right; 0 none
    std::uint16_t missedLetters[26];          // letters of words misread, A to Z
    std::uint32_t random;                     // the generator's state
    int logError;                             // why the log could not be written once; 0 while it could
};

PracticeState& state();
void resetPractice();

}  // namespace practice
