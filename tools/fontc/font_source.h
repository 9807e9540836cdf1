#pragma once
// The text form of a stroked font (assets/fonts/*.font): parsing it into a FontSource
// and writing the font image bytes from one. The format is described in
// assets/fonts/README.md. Every error is a SourceError (source_line.h) that names the
// file and line it concerns ("prompt.font:12: ...").
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "source_line.h"

namespace fontc {

enum class StrokeOp : std::uint8_t { Move, Draw, Scan };

struct StrokeRecord {
    StrokeOp op = StrokeOp::Move;
    int x = 0;
    int y = 0;
};

struct GlyphBlock {
    int code = 0;
    int width = 0;
    std::vector<StrokeRecord> records;  // the block's records; the end record is implied
    SourceLocation where;
};

// Limits of the image format that the compiler enforces.
inline constexpr int kMinCoordinate = -64;
inline constexpr int kMaxCoordinate = 63;
inline constexpr int kMaxCount = 255;
inline constexpr int kMaxWidth = 255;
inline constexpr int kMaxDataSize = 65535;

struct FontSource {
    std::array<char, 4> name{};
    std::vector<std::string> description;
    std::optional<int> headerSize;
    std::array<int, 4> version{1, 0, 1, 0};
    int first = 0;
    int count = 0;
    int capital = 0;
    int baseline = 0;
    int descender = 0;
    std::optional<int> dataSize;
    std::optional<int> defaultCode;
    std::vector<GlyphBlock> glyphs;  // in block order, included files read in place

    // Where the header directives stood, for messages of the image writer.
    SourceLocation fontLine, headerSizeLine, countLine, dataSizeLine, defaultLine;
    // Every file read, the main source first (for build dependency lists).
    std::vector<std::filesystem::path> files;
};

// Reads a source file and the files it includes (paths relative to the including
// file). Checks everything that does not need the whole font: coordinates, widths,
// codes in range, duplicates, required directives.
FontSource parseFontSource(const std::filesystem::path& file);
// The same for text held in memory; fileName is used in messages, includes are looked
// up relative to baseDir.
FontSource parseFontSourceText(std::string_view text, const std::string& fileName,
                               const std::filesystem::path& baseDir);

// The font image: signature, description, font header, padding, stroke section.
std::vector<std::uint8_t> buildFontImage(const FontSource& font);

}  // namespace fontc
