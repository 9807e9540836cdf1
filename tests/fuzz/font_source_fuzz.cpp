// A font source of any content, compiled as palmora-fontc compiles one: parsed (its
// includes looked up beside the project's own font sources), built into an image and
// written as C++. An image the compiler builds must be one the program registers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "font_source.h"
#include "fonts/font_image.h"
#include "fuzz_support.h"
#include "image_source_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::workDirectory();
    try {
        const fontc::FontSource font =
            fontc::parseFontSourceText(fuzzing::asText(data, size), "fuzz.font", PALMORA_FONT_SOURCES_DIR);
        const std::vector<std::uint8_t> image = fontc::buildFontImage(font);
        if (!fonts::checkFontImage(image).header) __builtin_trap();
        std::string text, error;
        fontc::writeImageSource(image, "fonts::fuzzFontImage", "fuzz.font", text, error);
    } catch (const fontc::SourceError&) {
    }
    return 0;
}
