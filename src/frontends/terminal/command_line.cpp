/*
 * Parses the terminal frontend's arguments into a CommandLine. Options starting with -- are
 * consumed, while everything else and the practice options are passed on in programArgs. The first
 * bad option ends parsing with Action::Refuse and a reason. The graphics choice comes from the
 * last --graphics=, else from the environment value the caller passes, else Auto. usageLine and
 * helpText build the help text, splicing in the data directory's own option text.
 */
#include "frontends/terminal/command_line.h"

#include <optional>
#include <utility>

#include "frontends/data_dir/data_directory.h"
#include "shell/command_line.h"

namespace terminal {

namespace {

// These are the names that --graphics= and PALMORA_GRAPHICS accept; a lookup matches only the
// whole name.
constexpr std::pair<std::string_view, GraphicsChoice> kChoices[] = {
    {"auto", GraphicsChoice::Auto},   {"sixel", GraphicsChoice::Sixel},     {"kitty", GraphicsChoice::Kitty},
    {"iterm2", GraphicsChoice::Iterm2}, {"symbols", GraphicsChoice::Symbols},
};

// "auto" is not listed here: it is accepted separately and leaves symbols unset.
constexpr std::pair<std::string_view, SymbolSet> kSymbolSets[] = {
    {"sextants", SymbolSet::Sextants},   {"braille", SymbolSet::Braille}, {"quadrants", SymbolSet::Quadrants},
    {"halfblocks", SymbolSet::HalfBlocks}, {"ascii", SymbolSet::Ascii},
};

std::optional<GraphicsChoice> choiceNamed(std::string_view name) {
    for (const auto& [n, choice] : kChoices)
        if (n == name) return choice;
    return std::nullopt;
}

CommandLine refused(std::string problem) {
    CommandLine c;
    c.action = CommandLine::Action::Refuse;
    c.problem = std::move(problem);
    return c;
}

}  // namespace

std::string usageLine() {
    return "usage: palmora [--graphics=auto|sixel|kitty|iterm2|symbols] "
           "[--symbols=auto|sextants|braille|quadrants|halfblocks|ascii] [--practice[=FILE]] " +
           std::string(datadir::kUsage) + " [--help] [--version] [NUMBER]\n";
}

std::string helpText() {
    return usageLine() +
           "\n"
           "Palmora, a fingerspelling tutor, in this terminal (at least 80 x 25 characters).\n"
           "It reads and writes its files (palmo.cfg, the text file, the dictionary) in its\n"
           "data directory.\n"
           "\n"
           "  NUMBER          the prompt line of Letters mode: 0 (the default) the prompt and\n"
           "                  the letter typed, 1 the prompt alone, any other number none\n"
           "  --practice      practise reading fingerspelling instead of the main menu:\n"
           "                  words are spelled at a speed that follows you, you type them\n"
           "                  back; the built-in words and the dictionary's, short ones\n"
           "                  first; progress is kept in practice.log\n"
           "  --practice=FILE the same with only the words of FILE, one word a line\n"
           "  --graphics=HOW  how signs are drawn: auto (the default: pixels where the\n"
           "                  terminal shows them, else symbols its fonts can show), sixel,\n"
           "                  kitty, iterm2 (those pixel protocols), or symbols; the\n"
           "                  environment variable PALMORA_GRAPHICS takes the same values\n"
           "  --symbols=SET   the symbols signs are drawn with where pixels are not used:\n"
           "                  auto (the default: sextants where the terminal is known to\n"
           "                  draw them, else braille), sextants, braille, quadrants,\n"
           "                  halfblocks, or ascii\n" +
           datadir::kHelp +
           "  --help          this text\n"
           "  --version       the version\n"
           "\n"
           "Ctrl+C quits at any time; Ctrl+L redraws the terminal.\n";
}

CommandLine parseCommandLine(const std::vector<std::string>& args, const char* graphicsVariable) {
    CommandLine c;
    std::optional<GraphicsChoice> graphics;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A starts-with test: arguments not beginning with --, including single-dash ones, go to
        // the program, as does every argument after a bare --.
        if (optionsEnded || arg.rfind("--", 0) != 0) {
            c.programArgs.push_back(arg);
            continue;
        }
        if (arg == "--") {
            // The bare -- itself is not passed on.
            optionsEnded = true;
        } else if (shell::isPracticeOption(arg)) {
            // A practice option is recognised by the shell and kept in order among the program's
            // arguments.
            c.programArgs.push_back(arg);
        } else if (arg == "--help") {
            // Help and version return at once, so arguments after them are never checked.
            c.action = CommandLine::Action::Help;
            return c;
        } else if (arg == "--version") {
            c.action = CommandLine::Action::Version;
            return c;
        } else if (datadir::takeOption(args, i, c.dataDir)) {
            // An empty directory refuses the whole command line.
            if (c.dataDir->empty()) return refused("--data-dir needs a directory");
        } else if (arg.rfind("--symbols=", 0) == 0) {
            const std::string name = arg.substr(10);
            // Each --symbols= replaces any earlier one; --symbols=auto leaves the field empty.
            c.symbols.reset();
            bool known = name == "auto";
            for (const auto& [n, set] : kSymbolSets)
                if (n == name) {
                    c.symbols = set;
                    known = true;
                }
            if (!known) return refused("unknown symbols \"" + name + "\"");
        } else if (arg.rfind("--graphics=", 0) == 0) {
            // The name starts after the 11 characters of --graphics=, and a later --graphics=
            // overrides an earlier one.
            graphics = choiceNamed(std::string_view(arg).substr(11));
            if (!graphics) return refused("unknown graphics \"" + arg.substr(11) + "\"");
        } else {
            return refused("unknown option \"" + arg + "\"");
        }
    }
    // The variable counts only when no --graphics= was given and it is set and non-empty. A bad
    // value refuses the command line just as a bad option does.
    if (!graphics && graphicsVariable != nullptr && *graphicsVariable != '\0') {
        graphics = choiceNamed(graphicsVariable);
        if (!graphics) return refused("PALMORA_GRAPHICS=" + std::string(graphicsVariable) + " is not a graphics choice");
    }
    c.graphics = graphics.value_or(GraphicsChoice::Auto);
    return c;
}

}  // namespace terminal
