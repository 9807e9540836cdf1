// palmora-pngcompare: whether two PNG files show the same picture, compared by their
// decoded pixels (RGBA), not by their bytes, which another zlib or libpng may pack
// differently. Exit status 0 when they match, 1 when they differ (saying where), 2
// when a file cannot be read or the command line is wrong.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/command_line.h"
#include "frontends/png/png_reader.h"

namespace {

const char kUsage[] = "usage: palmora-pngcompare EXPECTED.png ACTUAL.png\n";

std::string rgbaText(const png::RgbaImage& image, std::size_t at) {
    const std::uint8_t* p = image.rgba.data() + at;
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," +
           std::to_string(p[3]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return tools::usageError("palmora-pngcompare", "give two PNG files", kUsage);
    png::RgbaImage expected, actual;
    std::string error;
    if (!png::readRgba(argv[1], expected, error) || !png::readRgba(argv[2], actual, error)) {
        std::fprintf(stderr, "palmora-pngcompare: %s\n", error.c_str());
        return 2;
    }
    const std::string both = std::string(argv[1]) + " and " + argv[2] + " differ: ";
    if (expected.width != actual.width || expected.height != actual.height) {
        std::fprintf(stderr, "%s%dx%d against %dx%d pixels\n", both.c_str(), expected.width, expected.height,
                     actual.width, actual.height);
        return 1;
    }
    std::size_t differing = 0, first = 0;
    for (std::size_t at = 0; at < expected.rgba.size(); at += 4)
        if (std::memcmp(expected.rgba.data() + at, actual.rgba.data() + at, 4) != 0 && differing++ == 0) first = at;
    if (differing == 0) return 0;
    const std::size_t pixel = first / 4;
    std::fprintf(stderr, "%s%zu pixels, the first at (%zu, %zu): %s against %s (R,G,B,A)\n", both.c_str(), differing,
                 pixel % static_cast<std::size_t>(expected.width), pixel / static_cast<std::size_t>(expected.width),
                 rgbaText(expected, first).c_str(), rgbaText(actual, first).c_str());
    return 1;
}
