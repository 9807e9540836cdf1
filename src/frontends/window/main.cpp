// palmora-window: the program in a desktop window.
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "frontends/data_dir/data_directory.h"
#include "frontends/window/command_line.h"
#include "frontends/window/window_run.h"
#include "shell/program.h"

// Help and version print and return 0 without opening a window. A refusal prints the reason and
// the usage line to standard error and returns 2.
int main(int argc, char** argv) {
    const window::CommandLine line = window::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
    case window::CommandLine::Action::Help: std::fputs(window::helpText().c_str(), stdout); return 0;
    case window::CommandLine::Action::Version: std::printf("palmora-window %s\n", PALMORA_VERSION); return 0;
    case window::CommandLine::Action::Refuse:
        std::fprintf(stderr, "palmora-window: %s\n%s", line.problem.c_str(), window::usageLine().c_str());
        return 2;
    case window::CommandLine::Action::Run: break;
    }
    std::vector<std::string> programArgs = line.programArgs;
    // The arguments are copied because anchorPracticeFile takes them for change, and it runs
    // before the data directory is entered.
    datadir::anchorPracticeFile(programArgs);
    // If the data directory cannot be entered, the run ends with 1 before any window opens.
    if (!datadir::enterDataDirectory(line.dataDir, "palmora-window")) return 1;
    // The window title is UTF-8; the X window system converts it through the locale.
    std::setlocale(LC_ALL, "");
    // programArgs is captured by reference; it lives in main until runInWindow returns.
    return window::runInWindow([&](platform::Host& host) { return shell::runProgram(host, programArgs); });
}
