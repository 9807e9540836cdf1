#pragma once
// Quiz mode: the sign of a random letter until the user types that letter, until Esc.
//
// Called with the sign screen open; returns with it open. The generator is seeded on
// every entry from the time of day (its low 16 bits), so a run is reproducible from
// the clock. Either case of the right letter is right and is confirmed in capitals for
// displayMs; a wrong letter rings the bell once and asks again; other keys are
// ignored. Keys typed during the confirmation answer the next question.
#include <cstdint>

namespace signs {

void runQuiz();

// The generator: 0 to 32767, the C standard's example of rand(), on a 32-bit state.
void seedRandom(std::uint16_t seed);
int nextRandom();
// Which letter r (0 to 32767) asks for: 0 to 25, as (26 r) / 32768.
int quizLetterIndex(int r);

}  // namespace signs
