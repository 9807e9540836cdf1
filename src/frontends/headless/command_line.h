#pragma once
// The command line of palmora-headless:
//   [--keys FILE] [--dump DIR] [--trace FILE] [--adapter cga|ega|vga|none]
//   [--clock SECONDS] [--] [PROGRAM-ARGS...]
// Options come first; "--" or the first argument that is not an option starts the
// program's own arguments. A later option overrides an earlier one.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "frontends/headless/scripted_run.h"

namespace headless {

struct CommandLine {
    Options options;                       // all but the key script's text
    std::optional<std::string> keysFile;   // "-" for standard input
    std::vector<std::string> programArgs;
};

// A runner argument that cannot be used; the message is one line.
struct UsageError {
    std::string message;
};

// args without the runner's own name. Throws UsageError.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The text of the key script file name ("-": standard input), at most 1 MiB. Throws
// ScriptError when it cannot be read, is not a regular file (a FIFO is refused rather
// than waited on; a stream is given as "-") or is longer.
inline constexpr std::size_t kMaxKeyScriptBytes = std::size_t{1} << 20;
std::string readKeyScriptFile(const std::string& name);

}  // namespace headless
