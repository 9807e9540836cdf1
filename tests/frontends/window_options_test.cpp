// The command line of palmora-window: pure, no window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frontends/window/command_line.h"

namespace window {
namespace {

using Action = CommandLine::Action;
using Args = std::vector<std::string>;

// Each case gives the arguments, the expected action, and, for Run only, the data directory and
// the arguments left for the program.
TEST(WindowCommandLine, OptionsNumbersAndRefusals) {
    struct Case {
        Args args;
        Action action;
        std::optional<std::string> dataDir;
        Args programArgs;
    };
    // After "--", "-h" and "--version" go to the program. "--practice" and "--practice=..." pass
    // through while "--practiced" is refused, and "-5" is the program's.
    const Case cases[] = {
        {{}, Action::Run, std::nullopt, {}},
        {{"1"}, Action::Run, std::nullopt, {"1"}},
        {{"-5"}, Action::Run, std::nullopt, {"-5"}},   // a negative number is the program's
        {{"2", "--data-dir", "class"}, Action::Run, "class", {"2"}},
        {{"--data-dir=.", "--", "--version"}, Action::Run, ".", {"--version"}},
        {{"-h"}, Action::Help, std::nullopt, {}},
        {{"7", "--help"}, Action::Help, std::nullopt, {}},
        {{"--version"}, Action::Version, std::nullopt, {}},
        {{"--", "-h"}, Action::Run, std::nullopt, {"-h"}},
        {{"--practice=my words.txt", "--data-dir", "d"}, Action::Run, "d", {"--practice=my words.txt"}},
        {{"--practice"}, Action::Run, std::nullopt, {"--practice"}},
        {{"--practiced"}, Action::Refuse, std::nullopt, {}},
        {{"--data-dir"}, Action::Refuse, std::nullopt, {}},
        {{"--fullscreen"}, Action::Refuse, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        // Adds the joined arguments, e.g. "7 --help ", to any failure inside the loop, so a
        // failing case names itself.
        SCOPED_TRACE(shown);
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action);
        // A problem text exists exactly for Refuse; Help and Version carry none.
        EXPECT_EQ(line.problem.empty(), c.action != Action::Refuse);
        // For Help, Version and Refuse the data directory and program arguments are not compared.
        if (c.action != Action::Run) continue;
        EXPECT_EQ(line.dataDir, c.dataDir);
        EXPECT_EQ(line.programArgs, c.programArgs);
    }
    EXPECT_EQ(parseCommandLine({"--fullscreen"}).problem, "unknown option \"--fullscreen\"");
    // rfind starting at position 0 can only match at index 0, so a result of 0 means helpText
    // begins with the usage line.
    EXPECT_EQ(helpText().rfind(usageLine(), 0), 0u) << "help starts with the usage line";
}

}  // namespace
}  // namespace window
