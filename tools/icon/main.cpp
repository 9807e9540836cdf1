// palmora-icon: Palmora's application icon, drawn from a sign of the built-in hand-sign
// font, as PNG pictures of the sizes asked for and an SVG.
//
//   palmora-icon [--sign CHAR] DIR SIZE...
//
// writes DIR/palmora-SIZE.png (RGBA) for each SIZE (1 to 1024) and DIR/palmora.svg,
// each file whole or not at all; the sign is the open hand, 5, unless another is named.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/whole_file.h"
#include "frontends/png/png_writer.h"
#include "hand_icon.h"

namespace {

constexpr int kLargest = 1024;
constexpr const char* kProgram = "palmora-icon";
constexpr const char* kUsage = "usage: palmora-icon [--sign CHAR] DIR SIZE...\n";

int failed(const std::string& error) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint8_t sign = '5';
    int i = 1;
    if (i + 1 < argc && std::string(argv[i]) == "--sign") {
        if (std::string(argv[i + 1]).size() != 1) return tools::usageError(kProgram, "--sign takes one character", kUsage);
        sign = static_cast<std::uint8_t>(argv[i + 1][0]);
        i += 2;
    }
    if (argc - i < 2) return tools::usageError(kProgram, "no directory or no size", kUsage);
    const std::string dir = argv[i++];
    std::vector<int> sizes;
    for (; i < argc; ++i) {
        int size = 0;
        if (!tools::parseCount(argv[i], kLargest, size))
            return tools::usageError(kProgram, std::string("a size is a number from 1 to 1024, not '") + argv[i] + "'",
                                     kUsage);
        sizes.push_back(size);
    }

    const icon::HandIcon hand = icon::handIcon(sign);
    if (hand.strokes.empty())
        return tools::usageError(kProgram, std::string("the hand-sign font has no sign for '") + char(sign) + "'",
                                 kUsage);
    std::string error;
    for (const int size : sizes) {
        const std::vector<std::uint8_t> rgba = icon::iconPixels(hand, size);
        std::vector<std::uint8_t> bytes;
        if (!png::encode(png::RgbaPicture{size, size, rgba}, bytes, error) ||
            !tools::writeWholeFile(dir + "/palmora-" + std::to_string(size) + ".png", bytes, error))
            return failed(error);
    }
    if (!tools::writeWholeFile(dir + "/palmora.svg", icon::iconSvg(hand), error)) return failed(error);
    return 0;
}
