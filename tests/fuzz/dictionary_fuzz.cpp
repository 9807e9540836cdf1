// A dictionary file of any length and content, loaded at start-up and loaded again
// under the name the settings give, as the Dictionary choice does.
#include <cstddef>
#include <cstdint>

#include "config/settings.h"
#include "dictionary/dictionary_table.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::writeFile("PAL1.DCT", fuzzing::asText(data, size));
    fuzzing::runPiece(2, [] {
        config::setDefaultSettings();
        dictionary::loadDictionary();
        dictionary::reloadDictionary();
    });
    return 0;
}
