#pragma once
// The speed of spelling, in letters per second, and the times it gives. It starts at
// 1000 / displayMs, moves in steps of 10 % (up after three words right in a row or by
// +, down after a word missed twice or by -) and stays between 0.5 and 8.
#include <cstdint>
#include <string>

namespace practice {

inline constexpr double kSlowest = 0.5;
inline constexpr double kFastest = 8.0;

double startSpeed(unsigned displayMs);
double faster(double speed);
double slower(double speed);

// How long each sign stays at this speed, to the nearest millisecond.
unsigned signMs(double speed);
// The blank between the two signs of a double letter: a fifth of a sign's time.
unsigned doubleLetterBlankMs(double speed);

// The speed with one decimal, "2.5", whatever the locale.
std::string speedText(double speed);

}  // namespace practice
