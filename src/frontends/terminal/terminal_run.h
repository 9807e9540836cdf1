#pragma once
// Everything an executable does around a program run in the terminal: it takes the
// terminal, runs the program through a TerminalHost, and gives the terminal back on
// every way out. Returns the exit status for main: the program's code; after a
// signal, the signal is raised again once the terminal is back (128 + signal if that
// returns); 1 with a message on standard error when the terminal cannot be used or
// the run failed with an exception. After a non-zero code the text screen's
// non-blank lines are printed to standard output, so the program's last message
// (its reason for ending) stays readable. The locale must be set before.
#include <functional>

#include "frontends/terminal/command_line.h"
#include "platform/host.h"

namespace terminal {

struct Options {
    GraphicsChoice graphics = GraphicsChoice::Auto;
    std::optional<SymbolSet> symbols;   // none: chosen for the terminal
};

int runInTerminal(const Options& options, const std::function<int(platform::Host&)>& program);

}  // namespace terminal
