#pragma once
// Where palmora and palmora-window run. The program reads and writes its files
// (palmo.cfg, the text file, the dictionary) in the current directory; before it
// starts, the frontend makes one of these current:
// - a directory named with --data-dir DIR, used as it is: it must exist, and nothing
//   is added to it ("--data-dir ." runs in the current directory);
// - otherwise the learner's data directory, $XDG_DATA_HOME/palmora or
//   ~/.local/share/palmora, created when missing and given each shipped file it lacks
//   (shipped_files.h).
// The shipped files are the installation's: share/palmora beside the bin/ directory
// that holds the executable, so an installation moved to another prefix finds its own.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace datadir {

// The option's one line for a usage line, and its lines for a help text.
extern const char* const kUsage;   // "[--data-dir DIR]"
extern const char* const kHelp;

// Takes "--data-dir DIR" or "--data-dir=DIR" at args[i]: stores DIR (empty when it is
// missing), leaves i on the last argument taken and returns true. Any other argument:
// false.
bool takeOption(const std::vector<std::string>& args, std::size_t& i, std::optional<std::string>& dir);

// The learner's data directory: $XDG_DATA_HOME/palmora when XDG_DATA_HOME is an
// absolute path (the XDG rule: any other value is ignored), else
// HOME/.local/share/palmora; none when home is empty too.
std::optional<std::filesystem::path> learnerDirectory(const char* xdgDataHome, const std::string& home);

// Where an installation ships its files, for its executable at `executable`.
std::filesystem::path shippedDirectory(const std::filesystem::path& executable);

// A word list named with --practice=FILE is looked for first where the command was
// typed: a relative FILE that is there is made absolute, as the program then runs in
// another directory. One that is not there is left as it is, for the program to look
// for in the directory it runs in.
void anchorPracticeFile(std::vector<std::string>& programArgs);

// Chooses, prepares and enters the directory as above. What leaves the learner without
// a shipped file is said on standard error and does not stop the start; when there is
// no directory to run in, the reason is said there and the result is false. Messages
// start with programName.
bool enterDataDirectory(const std::optional<std::string>& named, const char* programName);

}  // namespace datadir
