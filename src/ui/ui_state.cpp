/*
 * Holds the single UiState and resets it together with the menu item table.
 */
#include "ui/ui_state.h"

#include "ui/menu_chooser.h"

namespace ui {

namespace {
UiState uiState{};
}

UiState& state() { return uiState; }

void resetUi() {
    uiState = UiState{};
    resetMenuItems();
}

}  // namespace ui
