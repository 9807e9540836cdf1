// A key script of any content: read from its file and parsed as palmora-headless
// does, then, when it parses, typed into the whole program from a directory without
// palmo.cfg (so the keys may wander through every screen, Setup's saving included).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "frontends/headless/command_line.h"
#include "frontends/headless/key_script.h"
#include "fuzz_support.h"
#include "shell/program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::writeFile("keys.txt", fuzzing::asText(data, size));
    std::error_code ignored;
    std::filesystem::remove("palmo.cfg", ignored);
    try {
        headless::Options options;
        options.keys = headless::readKeyScriptFile("keys.txt");
        options.keepSnapshots = false;
        headless::runScripted(options, [](platform::Host& host) { return shell::runProgram(host, {}); });
    } catch (const headless::ScriptError&) {
    }
    return 0;
}
