#pragma once
// Comparing an answer with the word spelled, and the letters a learner misreads.
#include <cstdint>
#include <string>
#include <string_view>

namespace practice {

// The letters of word that a wrong answer did not read: those left out of the longest
// run of letters that word and answer have in common, in order (so a letter left out
// or one too many does not count every letter after it). Both in capitals, at most
// 20 letters each; counts has a place for each of A to Z.
void countMissedLetters(std::string_view word, std::string_view answer, std::uint16_t (&counts)[26]);

// Up to three letters counted most, the most first (in alphabetical order among
// equals), as "E, R, N"; empty when none was counted.
std::string lettersMissedMost(const std::uint16_t (&counts)[26]);

}  // namespace practice
