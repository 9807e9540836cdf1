#pragma once
// The program entry that every executable runs: it takes the program's arguments
// (without the program's own name) and returns its exit code, 0 after Exit and 1
// after a fatal failure. Each call starts from the start-of-run state, so one process
// can run the program many times.
#include <string>
#include <vector>

#include "platform/host.h"

namespace shell {

int runProgram(platform::Host& host, const std::vector<std::string>& args);

// Every module back to its start-of-run state, as runProgram does first; for drivers
// that run one piece of the program many times in one process.
void resetProgram();

}  // namespace shell
