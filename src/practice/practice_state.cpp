#include "practice/practice_state.h"

#include <cstring>
#include <type_traits>

namespace practice {

namespace {
PracticeState practiceState{};
}  // namespace

PracticeState& state() { return practiceState; }

// Every field starts at zero, so the record is cleared in place: it is too large for a
// temporary on a small stack (the web page's), and a zero copy of it would take as much
// room in the program.
void resetPractice() {
    static_assert(std::is_trivially_copyable_v<PracticeState>);
    std::memset(&practiceState, 0, sizeof practiceState);
}

}  // namespace practice
