/*
 * One settings record shared by the whole program, reached through settings().
 */
#include "settings/settings.h"

namespace config {

namespace {
Settings record{};
}

Settings& settings() { return record; }

void resetSettings() { record = Settings{}; }

}  // namespace config
