/*
 * Keeps one process-wide ConfigState that both accessors return by reference; resetConfig replaces
 * it whole.
 */
#include "config/config_state.h"

namespace config {

namespace {
ConfigState state;
}

ConfigState& configState() { return state; }

Settings& settings() { return state.settings; }

void resetConfig() { state = ConfigState{}; }

}  // namespace config
