#pragma once
// Ending the process: the one use of exceptions. endProgram unwinds to the program
// entry, which returns the code to the executable's main, so that frontends can
// restore the terminal and tests can observe the code.

namespace platform {

struct ProgramExit {
    int code;
};

[[noreturn]] inline void endProgram(int code) { throw ProgramExit{code}; }

}  // namespace platform
