// A console font file of any content, read as the build's bitmap font conversion reads
// the PSF fonts (gzip-compressed or plain), then looked up as the conversion does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "psf_font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::writeFile("font.psf", fuzzing::asText(data, size));
    std::string error;
    if (const auto font = bitmapfont::readPsfFont("font.psf", error)) {
        for (const char32_t cp : {U'H', U'\u2554', U'\u25B6', char32_t{0}})
            for (const bool primaryOnly : {true, false}) font->find(cp, primaryOnly);
    }
    return 0;
}
