#pragma once
// The sign modes' process-wide state in one record: where signs and prompts go, the
// font numbers, the text buffer of Textfile mode and the Quiz's random generator.
// resetSigns brings it back to its start-of-run content.
#include <cstdint>

namespace signs {

// Pixel positions on the sign screen, by adapter.
struct SignLayout {
    std::int16_t handX = 0;     // centre of a sign, or of a row of signs
    std::int16_t handY = 0;
    std::int16_t promptY = 0;   // origin line of the prompt text
    std::int16_t echoX = 0;     // where one typed character is written on the prompt line
};

// Textfile mode spells at most this many characters of its file.
inline constexpr int kTextCapacity = 7500;

struct SignsState {
    SignLayout layout;
    std::int16_t handFont = 0;      // what registering the hand-sign font returned
    std::int16_t promptFont = 0;    // and the prompt font
    // The last text loaded: its characters, then a 0 (and zeros to the end).
    char textBuffer[kTextCapacity + 1] = {};
    // The Quiz's generator; 1 until it is first seeded, as an unseeded rand().
    std::uint32_t randomState = 1;
};

SignsState& signsState();
void resetSigns();

}  // namespace signs
