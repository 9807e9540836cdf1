// A dictionary file of any length and content, beside the shipped sign font PALS.CHR:
// the whole program loads it at start-up, then the Dictionary choice shows its grid
// and the sign pages of the first word, the next one down and one a column across.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz_support.h"
#include "shell/program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool fontThere = [] {
        std::filesystem::copy_file(PALMORA_SIGN_FONT, fuzzing::workDirectory() / "PALS.CHR",
                                   std::filesystem::copy_options::overwrite_existing);
        return true;
    }();
    (void)fontThere;
    fuzzing::writeFile("PAL1.DCT", fuzzing::asText(data, size));

    // The first-run notice, the Dictionary choice, three sign pages, Esc, Exit.
    headless::Options options;
    options.keys = "x D Enter x Down Enter x Right Enter x Esc E";
    options.keepSnapshots = false;
    headless::runScripted(options, [](platform::Host& host) { return shell::runProgram(host, {}); });
    return 0;
}
