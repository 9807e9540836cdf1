/*
 * Reads back what the headless runner writes so tests can check it: whole files, snapshot text
 * split into its header, 25 text rows, 25 attribute rows and an optional graphics-text section,
 * and PNG files decoded with libpng. parseSnapshot checks the shape step by step and stops at the
 * first mismatch, putting the reason in problem and leaving ok false; attr and rowText then index
 * the rows it kept. prepareProgramFiles writes a 42-byte settings record and an empty dictionary
 * file for a run to start from.
 */
#include "support/headless_test_support.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace headless_test {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The file is read in binary, so line ends come back exactly as written.
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::filesystem::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    // The stream state is checked only after writing, so a failed open and a failed write both end
    // in the same throw.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final line end adds no empty line: "a\nb\n" gives "a" and "b", while "a\n\nb" gives "a",
    // "" and "b".
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte alone decides how many continuation bytes follow, and its payload bits are
        // masked before each continuation adds its low six bits: 0xC3 0xA9 gives (0x03 << 6) |
        // 0x29 = 0xE9. A sequence cut short by the end of the text keeps only the bits already
        // read.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        ++i;
        for (; extra > 0 && i < text.size(); --extra, ++i) cp = cp << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

// Each cell takes two hex digits, so column c starts at offset (c - 1) * 2; for example, column 3
// of row 1 reads digits 4 and 5 of attributeRows[0]. A row or column outside the parsed ones
// throws.
std::uint8_t SnapshotParts::attr(int column, int row) const {
    return static_cast<std::uint8_t>(
        std::stoi(attributeRows.at(static_cast<std::size_t>(row - 1)).substr(static_cast<std::size_t>(column - 1) * 2, 2),
                  nullptr, 16));
}

// Code points outside ASCII become '?', so the result has one byte per cell and compares directly
// with plain strings.
std::string SnapshotParts::rowText(int row) const {
    std::string out;
    for (char32_t c : rows.at(static_cast<std::size_t>(row - 1))) {
        if (c < 0x80) out += static_cast<char>(c);
        else out += '?';
    }
    return out;
}

SnapshotParts parseSnapshot(const std::string& text) {
    SnapshotParts parts;
    const auto lines = splitLines(text);
    auto problem = [&](std::string what) {
        parts.problem = std::move(what);
        return parts;
    };
    // The trailing line end has to be checked here, because splitLines drops it.
    if (text.empty() || text.back() != '\n') return problem("does not end in a line end");
    // This is 6 header lines, the "text" marker, 25 rows, the "attributes" marker and 25 rows,
    // which makes 58 lines. The second marker is therefore at index 32 and the optional count at
    // index 58.
    constexpr std::size_t kScreens = 6 + 1 + 25 + 1 + 25;
    if (lines.size() < kScreens) return problem("has " + std::to_string(lines.size()) + " lines");
    parts.header.assign(lines.begin(), lines.begin() + 6);
    if (lines[6] != "text") return problem("line 7 is not \"text\"");
    for (int r = 0; r < 25; ++r) {
        auto row = decodeUtf8(lines[7 + r]);
        // Length is counted in code points after decoding, so a character written as several UTF-8
        // bytes still counts as one cell.
        if (row.size() != 80) return problem("text row " + std::to_string(r + 1) + " is not 80 characters");
        parts.rows.push_back(row);
    }
    if (lines[32] != "attributes") return problem("line 33 is not \"attributes\"");
    for (int r = 0; r < 25; ++r) {
        const std::string& row = lines[33 + r];
        // Only upper-case digits pass here, even though attr's stoi would also accept lower case.
        if (row.size() != 160 || row.find_first_not_of("0123456789ABCDEF") != std::string::npos)
            return problem("attribute row " + std::to_string(r + 1) + " is not 160 upper-case hex digits");
        parts.attributeRows.push_back(row);
    }
    if (lines.size() > kScreens) {
        const std::string& count = lines[kScreens];
        // rfind at position 0 is a prefix test. The number after the 14-character "graphics-text "
        // prefix must equal the count of lines that follow.
        if (count.rfind("graphics-text ", 0) != 0) return problem("line 59 is not \"graphics-text N\"");
        const std::size_t n = std::stoul(count.substr(14));
        if (lines.size() != kScreens + 1 + n) return problem("graphics-text " + std::to_string(n) + " is followed by " +
                                                             std::to_string(lines.size() - kScreens - 1) + " lines");
        parts.hasGraphicsText = true;
        parts.graphicsText.assign(lines.begin() + static_cast<std::ptrdiff_t>(kScreens) + 1, lines.end());
    }
    parts.ok = true;
    return parts;
}

namespace {

// libpng reports errors by longjmp: this frame holds nothing that needs a destructor.
bool decodePng(std::FILE* file, PngImage* image) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // setjmp returns nonzero when libpng longjmps back after an error in any later call here. Both
    // structs are then destroyed and false is returned, and fields already filled stay filled.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    image->width = png_get_image_width(png, info);
    image->height = png_get_image_height(png, info);
    image->bitDepth = png_get_bit_depth(png, info);
    image->colorType = png_get_color_type(png, info);
    png_colorp palette = nullptr;
    int entries = 0;
    if (png_get_PLTE(png, info, &palette, &entries) != 0)
        for (int i = 0; i < entries; ++i) {
            image->paletteRgb.push_back(palette[i].red);
            image->paletteRgb.push_back(palette[i].green);
            image->paletteRgb.push_back(palette[i].blue);
        }
    // Pixels are read only when there are 8 bits and one byte per pixel. Other images still return
    // true with their size, depth, type and palette, but with pixels left empty.
    if (image->bitDepth == 8 && png_get_rowbytes(png, info) == image->width) {
        image->pixels.resize(static_cast<std::size_t>(image->width) * image->height);
        for (unsigned y = 0; y < image->height; ++y) png_read_row(png, image->pixels.data() + y * image->width, nullptr);
        png_read_end(png, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

PngImage readPng(const std::filesystem::path& file) {
    PngImage image;
    std::FILE* in = std::fopen(file.string().c_str(), "rb");
    // A file that cannot be opened gives ok false, with every field at its default.
    if (in == nullptr) return image;
    image.ok = decodePng(in, &image);
    std::fclose(in);
    return image;
}

void prepareProgramFiles(const std::filesystem::path& dir, int graphDriver, int graphMode) {
    // The record starts as 42 zero bytes, and any byte not written below stays zero. word stores
    // the low byte first, so 1000 becomes 0xE8 0x03.
    std::string settings(42, '\0');
    auto word = [&](int offset, int value) {
        settings[offset] = static_cast<char>(value & 0xFF);
        settings[offset + 1] = static_cast<char>(value >> 8);
    };
    word(0, 14), word(2, 1), word(4, 15), word(6, 5), word(8, 3), word(10, 0), word(12, 1);
    settings.replace(14, 9, "PALMO.TXT");
    word(27, 3), word(29, 1000), word(31, graphDriver), word(33, graphMode), word(35, 0);
    settings.replace(37, 4, "PAL1");
    // The record is written first and then an empty PAL1.DCT beside it, both replacing any file
    // already there.
    writeFile(dir / "palmo.cfg", settings);
    writeFile(dir / "PAL1.DCT", "");
}

}  // namespace headless_test
