// palmora-headless: runs the program on virtual time with keys from a script, writing
// snapshots and a trace. Exit status: the program's own (0 or 1), 3 when the keys ran
// out, 2 for a bad runner argument or key script, 4 when the program failed in a way
// that it did not report itself (an exception escaped it).
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "frontends/headless/command_line.h"
#include "frontends/headless/scripted_run.h"
#include "shell/program.h"

namespace {

int complain(const std::string& message, int status) {
    std::fprintf(stderr, "palmora-headless: %s\n", message.c_str());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        headless::CommandLine commandLine = headless::parseCommandLine(args);
        if (commandLine.keysFile) commandLine.options.keys = headless::readKeyScriptFile(*commandLine.keysFile);
        commandLine.options.keepSnapshots = false;
        const headless::RunResult result = headless::runScripted(
            commandLine.options,
            [&](platform::Host& host) { return shell::runProgram(host, commandLine.programArgs); });
        return result.status;
    } catch (const headless::UsageError& e) {
        return complain(e.message, 2);
    } catch (const headless::ScriptError& e) {
        return complain(e.message, 2);
    } catch (const headless::RunnerError& e) {
        return complain(e.what(), 2);
    } catch (const std::exception& e) {
        return complain(std::string("the program failed: ") + e.what(), 4);
    }
}
