#pragma once
// The shell's process-wide variables, in one record.
#include <cstdint>

namespace shell {

struct ShellState {
    std::int16_t lettersPromptOption = 0;   // the command-line number, handed to Letters
};

ShellState& state();
void resetShell();

}  // namespace shell
