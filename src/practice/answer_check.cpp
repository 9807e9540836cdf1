/*
 * Tallies the letters of a word that a wrong answer failed to read, and names the ones missed
 * most. countMissedLetters adds to a counts array that the caller keeps across answers;
 * lettersMissedMost only reads those totals.
 */
#include "practice/answer_check.h"

#include <algorithm>

#include "practice/practice_state.h"

namespace practice {

void countMissedLetters(std::string_view word, std::string_view answer, std::uint16_t (&counts)[26]) {
    const std::size_t n = std::min<std::size_t>(word.size(), kWordMax);
    const std::size_t m = std::min<std::size_t>(answer.size(), kWordMax);
    // common[i][j]: the longest common subsequence of word[i..] and answer[j..].
    std::uint8_t common[kWordMax + 1][kWordMax + 1] = {};
    // The table is filled from the ends backward, so row n and column m stay zero as the base.
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = word[i] == answer[j] ? static_cast<std::uint8_t>(common[i + 1][j + 1] + 1)
                                                : std::max(common[i + 1][j], common[i][j + 1]);
    // The walk skips an answer letter only when doing so keeps more in common; otherwise the word
    // letter counts as missed. For example, HOUSE against HOSE counts only U. Once the answer is
    // used up, every letter left in the word counts, and counts stop at 65535.
    std::size_t i = 0, j = 0;
    while (i < n) {
        if (j < m && word[i] == answer[j]) {
            ++i;
            ++j;
        } else if (j < m && common[i][j + 1] > common[i + 1][j]) {
            ++j;
        } else {
            const char c = word[i++];
            if (c >= 'A' && c <= 'Z' && counts[c - 'A'] < UINT16_MAX) ++counts[c - 'A'];
        }
    }
}

std::string lettersMissedMost(const std::uint16_t (&counts)[26]) {
    bool taken[26] = {};
    std::string text;
    // The strict > keeps the earlier letter among equals, so counts R=5, E=4, N=4 give "R, E, N".
    for (int k = 0; k < 3; ++k) {
        int best = -1;
        for (int c = 0; c < 26; ++c)
            if (!taken[c] && counts[c] > 0 && (best < 0 || counts[c] > counts[best])) best = c;
        if (best < 0) break;
        taken[best] = true;
        if (!text.empty()) text += ", ";
        text += static_cast<char>('A' + best);
    }
    return text;
}

}  // namespace practice
