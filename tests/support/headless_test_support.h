#pragma once
// Helpers of the headless runner's tests: a temporary directory, snapshot files read
// back into their parts, PNG files read back with libpng.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace headless_test {

using test_support::TempDir;

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& content);
std::vector<std::string> splitLines(const std::string& text);   // without the line ends
std::u32string decodeUtf8(const std::string& text);

// A snapshot's text form split into its parts; ok is false when its shape is wrong.
struct SnapshotParts {
    bool ok = false;
    std::string problem;
    std::vector<std::string> header;          // the six lines before "text"
    std::vector<std::u32string> rows;         // 25 rows of 80 characters
    std::vector<std::string> attributeRows;   // 25 rows of 160 hex digits
    bool hasGraphicsText = false;             // the graphics-text section is there
    std::vector<std::string> graphicsText;    // its lines, after the count
    std::uint8_t attr(int column, int row) const;   // 1-based
    std::string rowText(int row) const;             // 1-based, as UTF-8
};
SnapshotParts parseSnapshot(const std::string& text);

struct PngImage {
    bool ok = false;
    unsigned width = 0, height = 0;
    int bitDepth = 0, colorType = 0;
    std::vector<std::uint8_t> paletteRgb;     // 3 bytes per entry
    std::vector<std::uint8_t> pixels;         // width * height indices
};
PngImage readPng(const std::filesystem::path& file);

// The start-of-run files of a user who has saved the default settings (with this
// adapter and mode) and has an empty dictionary, so that the program goes straight to
// its main menu.
void prepareProgramFiles(const std::filesystem::path& dir, int graphDriver = 1, int graphMode = 0);

}  // namespace headless_test
