// palmora-icon: Palmora's application icon, drawn from a sign of the built-in hand-sign
// font, as PNG pictures of the sizes asked for and an SVG.
//
//   palmora-icon [--sign CHAR] DIR SIZE...
//
// writes DIR/palmora-SIZE.png (RGBA) for each SIZE (1 to 1024) and DIR/palmora.svg;
// the sign is the open hand, 5, unless another is named.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "frontends/png/png_writer.h"
#include "hand_icon.h"

namespace {

constexpr int kLargest = 1024;

int usage(const std::string& why) {
    std::fprintf(stderr, "palmora-icon: %s\nusage: palmora-icon [--sign CHAR] DIR SIZE...\n", why.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint8_t sign = '5';
    int i = 1;
    if (i + 1 < argc && std::string(argv[i]) == "--sign") {
        if (std::string(argv[i + 1]).size() != 1) return usage("--sign takes one character");
        sign = static_cast<std::uint8_t>(argv[i + 1][0]);
        i += 2;
    }
    if (argc - i < 2) return usage("no directory or no size");
    const std::string dir = argv[i++];
    std::vector<int> sizes;
    for (; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || size < 1 || size > kLargest)
            return usage(std::string("a size is a number from 1 to 1024, not '") + argv[i] + "'");
        sizes.push_back(static_cast<int>(size));
    }

    const icon::HandIcon hand = icon::handIcon(sign);
    if (hand.strokes.empty()) return usage(std::string("the hand-sign font has no sign for '") + char(sign) + "'");
    for (const int size : sizes) {
        const std::string path = dir + "/palmora-" + std::to_string(size) + ".png";
        const std::vector<std::uint8_t> rgba = icon::iconPixels(hand, size);
        std::string error;
        if (!png::writeFile(path, png::RgbaPicture{size, size, rgba}, error)) {
            std::fprintf(stderr, "palmora-icon: %s\n", error.c_str());
            return 1;
        }
    }
    const std::string svgPath = dir + "/palmora.svg";
    std::ofstream svg(svgPath, std::ios::binary | std::ios::trunc);
    svg << icon::iconSvg(hand);
    svg.close();
    if (!svg) {
        std::fprintf(stderr, "palmora-icon: cannot write %s\n", svgPath.c_str());
        return 1;
    }
    return 0;
}
