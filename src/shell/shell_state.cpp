/*
 * Holds the shell's single ShellState record; resetShell restores its defaults.
 */
#include "shell/shell_state.h"

namespace shell {

namespace {
ShellState shellState{};
}

ShellState& state() { return shellState; }

void resetShell() { shellState = ShellState{}; }

}  // namespace shell
