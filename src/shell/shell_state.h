#pragma once
// The shell's process-wide variables, in one record.
#include <cstdint>

namespace shell {

struct ShellState {
    std::int16_t lettersPromptOption = 0;   // the command-line number; Letters reads it
    std::int16_t menuChoice = 0;            // main menu's last result; Setup's current item
    std::uint16_t startupCursorShape = 0;   // restored at exit, shown by typed editors
    std::uint16_t menuCursorShape = 0;      // what the chooser found on entry
};

ShellState& state();
void resetShell();

}  // namespace shell
