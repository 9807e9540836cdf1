/*
 * Keeps the single SignsState record; resetSigns overwrites it with a default one.
 */
#include "signs/signs_state.h"

namespace signs {

namespace {
SignsState state{};
}

SignsState& signsState() { return state; }

void resetSigns() { state = SignsState{}; }

}  // namespace signs
