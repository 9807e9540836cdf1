/*
 * Builds the usage line and help text, and turns the argument list into a CommandLine in one pass
 * from left to right. Help, version, an empty data-directory name and an unknown option each end
 * the scan at once, so later arguments are never looked at. Every other argument that is not an
 * option of this front end is kept, in order, for the program.
 */
#include "frontends/window/command_line.h"

#include <cstddef>

#include "frontends/data_dir/data_directory.h"
#include "shell/command_line.h"

namespace window {

std::string usageLine() {
    return "usage: palmora-window [--practice[=FILE]] " + std::string(datadir::kUsage) +
           " [-h|--help] [--version] [NUMBER]\n";
}

std::string helpText() {
    return usageLine() +
           "\n"
           "Palmora, a fingerspelling tutor, in a window of its own. It reads and writes its\n"
           "files (palmo.cfg, the text file, the dictionary) in its data directory.\n"
           "\n"
           "  NUMBER          the prompt line of Letters mode: 0 (the default) the prompt and\n"
           "                  the letter typed, 1 the prompt alone, any other number none\n"
           "  --practice      practise reading fingerspelling instead of the main menu:\n"
           "                  words are spelled at a speed that follows you, you type them\n"
           "                  back; progress is kept in practice.log\n"
           "  --practice=FILE the same with only the words of FILE, one word a line\n" +
           datadir::kHelp +
           "  -h, --help      this text\n"
           "  --version       the version\n"
           "\n"
           "F11 switches full screen on and off; closing the window ends Palmora.\n";
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // -h is tested here because it starts with a single dash and would otherwise pass to the
        // program as its own; after "--" it does pass.
        if (!optionsEnded && (arg == "-h" || arg == "--help")) {
            c.action = CommandLine::Action::Help;
            return c;
        }
        // After "--", any argument not starting with "--" (such as "5" or "-1") and the practice
        // options all go to the program. Only the remaining "--" arguments reach the tests below.
        if (optionsEnded || arg.rfind("--", 0) != 0 || shell::isPracticeOption(arg)) {
            c.programArgs.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--version") {
            c.action = CommandLine::Action::Version;
            return c;
        } else if (datadir::takeOption(args, i, c.dataDir)) {
            // When the data-directory option is taken but names no directory, the run is refused
            // rather than carried on in an unnamed directory.
            if (c.dataDir->empty()) {
                c.action = CommandLine::Action::Refuse;
                c.problem = "--data-dir needs a directory";
                return c;
            }
        } else {
            c.action = CommandLine::Action::Refuse;
            c.problem = "unknown option \"" + arg + "\"";
            return c;
        }
    }
    // Reaching the end leaves the action at Run, with programArgs in their original order.
    return c;
}

}  // namespace window
