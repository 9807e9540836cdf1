/*
 * Converts speeds in letters per second to times and text. Every speed is clamped to 0.5–8 before
 * use, so a sign lasts between 125 and 2000 ms.
 */
#include "practice/practice_speed.h"

#include <algorithm>
#include <cmath>

namespace practice {

namespace {
double bounded(double speed) { return std::clamp(speed, kSlowest, kFastest); }
}  // namespace

// A displayMs of 0 counts as 1 so the division is defined; 400 ms gives 2.5.
double startSpeed(unsigned displayMs) { return bounded(1000.0 / std::max(displayMs, 1u)); }

double faster(double speed) { return bounded(speed * 1.1); }

double slower(double speed) { return bounded(speed * 0.9); }

unsigned signMs(double speed) { return static_cast<unsigned>(std::lround(1000.0 / bounded(speed))); }

unsigned doubleLetterBlankMs(double speed) { return signMs(speed) / 5; }

std::string speedText(double speed) {
    // Rounding to tenths first keeps 2.96 from reading "2.10": it becomes 30 and is shown as
    // "3.0".
    const long tenths = std::lround(bounded(speed) * 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace practice
