// palmo.cfg of any length and content, as the program meets it at start-up: the
// whole program starts from it, opens the Setup screen and the hand colour editor,
// then Letters mode, whose sign screen is set up from the settings, and shows a sign.
// The record loaded must always be one Setup could have written.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "settings/settings.h"
#include "settings/settings_check.h"
#include "shell/program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::workDirectory();
    fuzzing::writeFile("palmo.cfg", fuzzing::asText(data, size));

    // Keys for a notice about the file (if any) and the missing dictionary; Setup, its
    // fifth item (Hand Color) and out again without saving; Letters, a sign, and Exit.
    headless::Options options;
    options.keys = "x x S Down Down Down Down Enter Esc Esc n L A Esc E";
    options.keepSnapshots = false;
    headless::runScripted(options, [](platform::Host& host) { return shell::runProgram(host, {}); });

    fuzzing::runPiece(1, [] {
        config::loadSettings();
        config::Settings loaded = config::settings();
        if (config::repairSettings(loaded) != 0) __builtin_trap();
    });
    return 0;
}
