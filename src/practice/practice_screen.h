#pragma once
// What the practice shows on the sign screen. Its text is in the prompt style: the
// score and speed on the top line, "Words 12 of 15   Speed 2.5 letters/s", over every
// screen but the summary, and the question or the answer's verdict on the prompt line.
#include <string_view>

namespace practice {

// The pause of "Right!" and "Look again.".
inline constexpr unsigned kMomentMs = 1000;

// A cleared screen with the top line.
void showScoreOnly();
// The top line, a line of the keys that count, and "What was spelled?" with the answer.
void showQuestion(std::string_view answer);
// The top line and text on the prompt line.
void showVerdict(const char* text);

// Spells a word in capitals at the current speed: a blank of one sign's time, so the
// eye is ready, then each sign for signMs (folded for the hand in the settings), and a
// blank of a fifth of that between the two signs of a double letter.
void spellWord(std::string_view word);

// The summary: words right, best speed, the letters missed most, and a line when the
// log could not be written.
void showSummary();

}  // namespace practice
