#pragma once
// PNG files of 8-bit pictures, written to a file or encoded into bytes in memory (what
// a terminal graphics protocol that carries PNG sends). Two kinds of picture:
//  - a palette picture: one byte a pixel, an index into 1 to 256 colours;
//  - an RGBA picture: four bytes a pixel, R, G, B, A.
// Pixels run row by row from the top left, with no gap between rows. The file holds
// the picture as given: 8 bits a sample, no interlacing, libpng's default compression.
// A picture that breaks these rules (no size, fewer or more bytes than its size, an
// index outside the palette) is refused with a reason, never read past its end.
// Native builds only (libpng).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace png {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
};

struct PalettePicture {
    int width = 0, height = 0;
    std::span<const std::uint8_t> indices;   // width * height
    std::span<const Color> palette;          // 1 to 256 colours
};

struct RgbaPicture {
    int width = 0, height = 0;
    std::span<const std::uint8_t> rgba;      // width * height * 4
};

// The bytes of the PNG file in out (replaced); false with the reason in error.
bool encode(const PalettePicture& picture, std::vector<std::uint8_t>& out, std::string& error);
bool encode(const RgbaPicture& picture, std::vector<std::uint8_t>& out, std::string& error);

// Encodes the picture and writes it to file, replacing what is there; false with
// "cannot write FILE: reason" in error.
bool writeFile(const std::filesystem::path& file, const PalettePicture& picture, std::string& error);
bool writeFile(const std::filesystem::path& file, const RgbaPicture& picture, std::string& error);

}  // namespace png
