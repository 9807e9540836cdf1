// palmora-window: the program in a desktop window.
#include <clocale>
#include <string>
#include <vector>

#include "frontends/window/window_run.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    // The window title is UTF-8; the X window system converts it through the locale.
    std::setlocale(LC_ALL, "");
    const std::vector<std::string> args(argv + 1, argv + argc);
    return window::runInWindow([&](platform::Host& host) { return shell::runProgram(host, args); });
}
