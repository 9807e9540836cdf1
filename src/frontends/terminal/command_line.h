#pragma once
// The command line of palmora:
//   palmora [--graphics=auto|sixel|kitty|iterm2|symbols]
//           [--symbols=auto|sextants|braille|quadrants|halfblocks|ascii]
//           [--practice[=FILE]] [--data-dir DIR] [--help] [--version] [--] [NUMBER]
// --help and --version answer without starting the program. --practice and
// --practice=FILE are the program's own and go to it. --data-dir names the directory
// the program runs in (frontends/data_dir). Any other argument that starts with "--"
// is refused; "--" makes the arguments after it the program's own.
// Every other argument (a number, "-1") is the program's own. Without --graphics the
// environment's PALMORA_GRAPHICS chooses, with the same values.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/terminal/graphics_cells.h"

namespace terminal {

enum class GraphicsChoice { Auto, Sixel, Kitty, Iterm2, Symbols };

struct CommandLine {
    enum class Action { Run, Help, Version, Refuse } action = Action::Run;
    GraphicsChoice graphics = GraphicsChoice::Auto;
    std::optional<SymbolSet> symbols;      // none: chosen for the terminal
    std::optional<std::string> dataDir;    // none: the learner's data directory
    std::vector<std::string> programArgs;
    std::string problem;   // why it was refused, one line
};

// args without the executable's name; graphicsVariable is PALMORA_GRAPHICS (null when unset).
CommandLine parseCommandLine(const std::vector<std::string>& args, const char* graphicsVariable);

// "usage: palmora ..." and the text --help prints, each ending in a newline.
std::string usageLine();
std::string helpText();

}  // namespace terminal
