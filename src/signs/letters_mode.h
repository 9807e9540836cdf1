#pragma once
// Letters mode: the sign of every key typed, one at a time, until Esc.
//
// Called with the sign screen open; returns with it open and cleared. promptOption, the
// command-line number, decides the prompt line: 0 the prompt and the last key in
// capitals at echoX, 1 the prompt alone, any other value none. Keys "!" to "z" are
// taken, folded for the hand in the settings; every other key but Esc is ignored.
#include <cstdint>

namespace signs {

void runLetters(std::int16_t promptOption);

}  // namespace signs
