// palmora: the program in a text terminal.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontends/data_dir/data_directory.h"
#include "frontends/terminal/command_line.h"
#include "frontends/terminal/terminal_run.h"
#include "shell/program.h"

// Turns the command line into one of four actions; only Run goes on to start the program.
int main(int argc, char** argv) {
    const terminal::CommandLine line =
        terminal::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::getenv("PALMORA_GRAPHICS"));
    switch (line.action) {
    case terminal::CommandLine::Action::Help: std::fputs(terminal::helpText().c_str(), stdout); return 0;
    case terminal::CommandLine::Action::Version: std::printf("palmora %s\n", PALMORA_VERSION); return 0;
    case terminal::CommandLine::Action::Refuse:
        std::fprintf(stderr, "palmora: %s\n%s", line.problem.c_str(), terminal::usageLine().c_str());
        // A refused command line prints the problem and the usage line to stderr and exits with
        // status 2.
        return 2;
    case terminal::CommandLine::Action::Run: break;
    }
    // The arguments are copied so anchorPracticeFile can be handed them before the data directory
    // is entered; the lambda below captures this copy by reference.
    std::vector<std::string> programArgs = line.programArgs;
    datadir::anchorPracticeFile(programArgs);
    // Exits with status 1 when the data directory cannot be entered.
    if (!datadir::enterDataDirectory(line.dataDir, "palmora")) return 1;
    // Takes the locale from the environment.
    std::setlocale(LC_ALL, "");
    terminal::Options options;
    options.graphics = line.graphics;
    options.symbols = line.symbols;
    // runInTerminal's result becomes the exit status.
    return terminal::runInTerminal(options,
                                   [&](platform::Host& host) { return shell::runProgram(host, programArgs); });
}
