// A text file of any content as PALMO.TXT: the whole program spells it in Textfile
// mode, one sign a second of virtual time, until a key stops it after twenty seconds.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "shell/program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::workDirectory();
    fuzzing::writeFile("PALMO.TXT", fuzzing::asText(data, size));

    // The first-run notice and the missing dictionary's message, Textfile; at 20 s a
    // key that stops it, then Exit.
    headless::Options options;
    options.keys = "x x T at:20000 x E";
    options.keepSnapshots = false;
    headless::runScripted(options, [](platform::Host& host) { return shell::runProgram(host, {}); });
    return 0;
}
