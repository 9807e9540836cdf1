// The practice's two files of any content. The input's first byte chooses which: even,
// the rest is the word list given with --practice=FILE (with no log); odd, the rest is
// practice.log beside a list of two words. The whole program then runs the practice
// for two words (each missed, so the log is written too) and its summary.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "fuzz_support.h"
#include "shell/program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::workDirectory();
    if (size == 0) return 0;
    const std::string_view rest = fuzzing::asText(data + 1, size - 1);
    std::error_code ignored;
    if (data[0] % 2 == 0) {
        fuzzing::writeFile("list.txt", rest);
        std::filesystem::remove("practice.log", ignored);
    } else {
        fuzzing::writeFile("list.txt", "cab\nbook\n");
        fuzzing::writeFile("practice.log", rest);
    }

    // The first-run notice, then two words missed, Esc and a key for the summary.
    headless::Options options;
    options.keys = "x  x Enter x Enter Space  x Enter y Enter Space  Esc x";
    options.keepSnapshots = false;
    headless::runScripted(options, [](platform::Host& host) { return shell::runProgram(host, {"--practice=list.txt"}); });
    return 0;
}
