#pragma once
// The widgets' process-wide state in one record: the current item that the main menu,
// the Setup screen and Setup's lists share, the cursor shapes the widgets restore, and
// the one pop-up save area. resetUi brings it, and the menu item table, back to their
// start-of-run content.
#include <array>
#include <cstdint>

namespace ui {

// One screen's worth of cells, two bytes each (character, attribute), as gettext
// stores them: the largest rectangle a pop-up can save.
inline constexpr int kPopupSaveCells = 80 * 25;

struct UiState {
    std::int16_t menuChoice = 0;            // main menu's last result; Setup's current item
    std::uint16_t startupCursorShape = 0;   // restored at exit, shown by typed editors
    std::uint16_t menuCursorShape = 0;      // what the chooser found on entry
    std::array<std::uint8_t, 2 * kPopupSaveCells> popupSaveBuffer{};
};

UiState& state();
void resetUi();

}  // namespace ui
