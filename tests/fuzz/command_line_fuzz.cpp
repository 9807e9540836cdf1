// Command-line arguments of any content (the input's zero bytes separate them): read
// by palmora-headless, and the program's own arguments given to the program, which
// takes the Letters prompt number from them (Letters is then run with one sign). The runner's file options are read but
// not used, so no input writes outside the working directory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frontends/headless/command_line.h"
#include "fuzz_support.h"
#include "shell/command_line.h"
#include "shell/program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::workDirectory();
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    shell::lettersPromptOptionFrom(args);
    try {
        headless::CommandLine commandLine = headless::parseCommandLine(args);
        headless::Options options = commandLine.options;
        options.dumpDir.reset();
        options.traceFile.reset();
        options.keepSnapshots = false;
        options.keys = "x x L A Esc E";
        headless::runScripted(options, [&](platform::Host& host) {
            return shell::runProgram(host, commandLine.programArgs);
        });
    } catch (const headless::UsageError&) {
    }
    return 0;
}
