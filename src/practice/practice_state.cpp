#include "practice/practice_state.h"

namespace practice {

namespace {
PracticeState practiceState{};
// The start-of-run content, copied from here: the record is too large for a
// temporary on a small stack (the web page's).
const PracticeState startState{};
}  // namespace

PracticeState& state() { return practiceState; }

void resetPractice() { practiceState = startState; }

}  // namespace practice
