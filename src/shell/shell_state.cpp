#include "shell/shell_state.h"

#include "shell/menu_chooser.h"

namespace shell {

namespace {
ShellState shellState{};
}

ShellState& state() { return shellState; }

void resetShell() {
    shellState = ShellState{};
    resetMenuItems();
}

}  // namespace shell
