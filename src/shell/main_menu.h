#pragma once
// The main menu: each pass clears the full screen, draws the menu, lets the chooser
// pick an item and runs it to its end. Only Exit (or a fatal error elsewhere) leaves
// the loop, by ending the program.

namespace shell {

[[noreturn]] void runMainMenu();

}  // namespace shell
