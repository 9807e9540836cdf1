#pragma once
// The configuration module's process-wide state in one record: the settings record and
// the pop-up save area. resetConfig brings both back to their start-of-run content:
// the settings record to 42 zero bytes, the save area emptied.
#include <array>
#include <cstdint>

#include "config/settings.h"

namespace config {

// One screen's worth of cells, two bytes each (character, attribute), as gettext
// stores them: the largest rectangle a pop-up can save.
inline constexpr int kPopupSaveCells = 80 * 25;

struct ConfigState {
    Settings settings{};
    std::array<std::uint8_t, 2 * kPopupSaveCells> popupSaveBuffer{};
};

ConfigState& configState();
void resetConfig();

}  // namespace config
