// palmora: the program in a text terminal.
#include <clocale>
#include <string>
#include <vector>

#include "frontends/terminal/terminal_run.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    const std::vector<std::string> args(argv + 1, argv + argc);
    return terminal::runInTerminal([&](platform::Host& host) { return shell::runProgram(host, args); });
}
