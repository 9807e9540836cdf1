#pragma once
// The command line of palmora-window:
//   palmora-window [--practice[=FILE]] [--data-dir DIR] [-h|--help] [--version] [--] [NUMBER]
// -h, --help and --version answer without opening a window. --practice and
// --practice=FILE are the program's own and go to it. --data-dir names the directory
// the program runs in (frontends/data_dir). Any other argument that starts with "--"
// is refused; "--" makes the arguments after it the program's own. Every other
// argument (a number, "-1") is the program's own.
#include <optional>
#include <string>
#include <vector>

namespace window {

struct CommandLine {
    enum class Action { Run, Help, Version, Refuse } action = Action::Run;
    std::optional<std::string> dataDir;   // none: the learner's data directory
    std::vector<std::string> programArgs;
    std::string problem;   // why it was refused, one line
};

// args without the executable's name.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// "usage: palmora-window ..." and the text --help prints, each ending in a newline.
std::string usageLine();
std::string helpText();

}  // namespace window
