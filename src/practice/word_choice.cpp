/*
 * Chooses each next word and schedules words for another look, all through the shared practice
 * state. startChoosing seeds the generator and queues the log's latest misses. nextWord then
 * serves the earliest due review entry, or else a weighted random draw, and counts the turn.
 * noteAnswer updates the word's counts and its review entry, using the turn nextWord already
 * advanced. The review queue is an unordered array of at most 32 entries.
 */
#include "practice/word_choice.h"

#include <algorithm>
#include <cmath>

#include "platform/console.h"

namespace practice {

namespace {

constexpr int kRecentTurns = 8;
constexpr int kAfterMiss = 3, kAfterSecond = 5, kAfterReviewRight = 8;
// Half the queue, so the words from the log leave room for this run's misses.
constexpr int kFromLog = kReviewCapacity / 2;

std::uint32_t nextRandom() {
    // The state lives in PracticeState, so resetPractice zeroes it and startChoosing must seed it
    // before any draw.
    std::uint32_t& x = state().random;   // xorshift32
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

int reviewOf(int word) {
    const PracticeState& s = state();
    for (int i = 0; i < s.reviewCount; ++i)
        if (s.review[i].word == word) return i;
    return -1;
}

void removeReview(int i) {
    PracticeState& s = state();
    // Order does not matter, so the last entry fills the hole; an index held across this call may
    // now point at another word.
    s.review[i] = s.review[--s.reviewCount];
}

// Queues the word at due; when the queue is full the entry due last makes room.
void queueReview(int word, std::int32_t due, std::uint8_t stage) {
    // An existing entry for the word is overwritten in place, so a word is never queued twice.
    PracticeState& s = state();
    int i = reviewOf(word);
    if (i < 0) {
        if (s.reviewCount < kReviewCapacity) {
            i = s.reviewCount++;
        } else {
            // With the queue full, the entry due latest is the one overwritten.
            i = 0;
            for (int j = 1; j < s.reviewCount; ++j)
                if (s.review[j].due > s.review[i].due) i = j;
        }
    }
    s.review[i] = {static_cast<std::int16_t>(word), due, stage};
}

int weightOf(const PracticeWord& w) {
    // Misses weigh 4, 6 or 8 (capped at three); a word never answered weighs 2, and one only ever
    // read right weighs 1.
    if (w.misses > 0) return 2 + 2 * std::min<int>(w.misses, 3);
    return w.rights > 0 ? 1 : 2;
}

bool fits(const PracticeWord& w, LengthRange range) { return w.length >= range.shortest && w.length <= range.longest; }

// A weighted draw among the words that pass the filter; -1 when none does.
template <typename Filter>
int draw(Filter&& filter) {
    const PracticeState& s = state();
    long total = 0;
    for (int i = 0; i < s.wordCount; ++i)
        if (filter(i)) total += weightOf(s.words[i]);
    if (total == 0) return -1;
    // Example: weights 2, 4 and 1 give a total of 7; a pick of 5 passes the first word (5-2=3),
    // and 3-4 falls below zero, so the second word is chosen.
    long pick = static_cast<long>(nextRandom() % static_cast<std::uint32_t>(total));
    for (int i = 0; i < s.wordCount; ++i) {
        if (!filter(i)) continue;
        pick -= weightOf(s.words[i]);
        if (pick < 0) return i;
    }
    return -1;
}

int chooseAtRandom() {
    const PracticeState& s = state();
    LengthRange range = s.ownList ? LengthRange{1, kWordMax} : lengthsFor(s.speed);
    const auto notRecent = [&](int i) { return s.words[i].lastTurn < 0 || s.turn - s.words[i].lastTurn > kRecentTurns; };
    const auto notLast = [&](int i) { return s.words[i].lastTurn < 0 || s.words[i].lastTurn != s.turn - 1; };
    for (;;) {
        // Three tries, each looser than the last: not asked in the last eight turns, then not the
        // word just asked, then any word of a fitting length.
        int word = draw([&](int i) { return fits(s.words[i], range) && notRecent(i); });
        if (word < 0) word = draw([&](int i) { return fits(s.words[i], range) && notLast(i); });
        if (word < 0) word = draw([&](int i) { return fits(s.words[i], range); });
        if (word >= 0) return word;
        if (range.shortest == 1 && range.longest == kWordMax) return 0;   // an empty table: never so
        // No word of these lengths: widen the range until one fits.
        range = {std::max(1, range.shortest - 1), std::min(kWordMax, range.longest + 1)};
    }
}

}  // namespace

LengthRange lengthsFor(double speed) {
    // At 2.5 letters/s the range is 2 to 5 letters; at 0.5 it is 1 to 3; at 8 it is 8 to 11.
    const int longest = 3 + static_cast<int>(std::floor(speed));
    return {std::max(1, longest - 3), longest};
}

void startChoosing() {
    PracticeState& s = state();
    // Forced odd so the xorshift state is never zero, which would repeat zero forever.
    s.random = static_cast<std::uint32_t>(platform::timeOfDay()) | 1u;
    // The words last missed, the latest first.
    int picked[kFromLog];
    int count = 0;
    // A later log line means the word was answered more recently.
    const auto later = [&](int a, int b) { return s.words[a].lastLogLine > s.words[b].lastLogLine; };
    for (int i = 0; i < s.wordCount; ++i) {
        const Result last = s.words[i].lastResult;
        if (last != Result::Missed && last != Result::Second) continue;
        // Keeps picked sorted latest first by insertion. Once 16 are held, a word no later than
        // the last one is dropped; otherwise the others shift down and the last falls off.
        if (count == kFromLog && !later(i, picked[count - 1])) continue;
        int at = count < kFromLog ? count++ : kFromLog - 1;
        for (; at > 0 && later(i, picked[at - 1]); --at) picked[at] = picked[at - 1];
        picked[at] = i;
    }
    // Due at turns 0, 3, 6 and so on: a miss at stage 0, a second-look answer at stage 1.
    for (int k = 0; k < count; ++k)
        queueReview(picked[k], 3 * k, s.words[picked[k]].lastResult == Result::Missed ? 0 : 1);
}

int nextWord() {
    PracticeState& s = state();
    int chosen = -1;
    for (int i = 0; i < s.reviewCount; ++i) {
        const ReviewEntry& r = s.review[i];
        const std::int32_t last = s.words[r.word].lastTurn;
        // An entry not yet due, or whose word was asked the turn before, waits; among the rest the
        // one due earliest wins.
        if (r.due > s.turn || (last >= 0 && last == s.turn - 1)) continue;
        if (chosen < 0 || r.due < s.review[chosen].due) chosen = i;
    }
    const int word = chosen >= 0 ? s.review[chosen].word : chooseAtRandom();
    // The turn is counted here, so noteAnswer's delays start from the next turn. A miss at turn 4
    // is due at turn 8, with three words between.
    s.words[word].lastTurn = s.turn++;
    return word;
}

void noteAnswer(int word, Result result) {
    PracticeState& s = state();
    PracticeWord& w = s.words[word];
    if (result == Result::Right) {
        // The counts stop at 65535 rather than wrap.
        if (w.rights < UINT16_MAX) ++w.rights;
    } else if (w.misses < UINT16_MAX) {
        ++w.misses;
    }
    w.lastResult = result;
    const int queued = reviewOf(word);
    switch (result) {
    case Result::Missed: queueReview(word, s.turn + kAfterMiss, 0); break;
    case Result::Second: queueReview(word, s.turn + kAfterSecond, 1); break;
    case Result::Right:
        // A right answer to a stage-0 entry earns one more look eight turns on, at stage 1. A
        // right answer at stage 1 ends the review, and a word not queued is left alone.
        if (queued >= 0 && s.review[queued].stage == 0) queueReview(word, s.turn + kAfterReviewRight, 1);
        else if (queued >= 0) removeReview(queued);
        break;
    case Result::None: break;
    }
}

}  // namespace practice
