#pragma once
// Any PNG decoded into 8-bit RGBA: a palette looked up, grey spread to R, G and B, a
// missing alpha made opaque, 16-bit samples cut to 8. What the picture shows, whatever
// form its encoder chose, so two files can be compared by their pixels.
// Native builds only (libpng).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace png {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;   // width * height * 4, rows from the top, R G B A
};

// False with the reason in error when the bytes or the file are not a PNG it can decode.
bool decodeRgba(std::span<const std::uint8_t> bytes, RgbaImage& image, std::string& error);
bool readRgba(const std::filesystem::path& file, RgbaImage& image, std::string& error);

}  // namespace png
