#pragma once
// Leaving the program through Exit: full-screen window, the start-up cursor, light
// grey on black, cleared screen, exit code 0. Does not return.

namespace shell {

[[noreturn]] void exitProgram();

}  // namespace shell
