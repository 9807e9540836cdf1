// PNG files of pictures: palette and RGBA pictures written and read back through
// libpng, the file and the memory forms alike, and malformed pictures refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "frontends/png/png_reader.h"
#include "frontends/png/png_writer.h"
#include "support/temp_dir.h"

namespace png {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads four bytes from at as an unsigned big-endian number, the byte order PNG uses for lengths
// and sizes; for example, bytes 0, 0, 0, 13 give 13. The caller must keep at + 3 inside b.
std::uint32_t bigEndian(const Bytes& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// The chunks of a PNG file by type (the last of each type), read without libpng.
std::map<std::string, Bytes> chunks(const Bytes& file) {
    std::map<std::string, Bytes> found;
    // Skips the 8-byte signature. Each chunk has a 4-byte length, a 4-byte type, its data and a
    // 4-byte CRC, so it takes 12 bytes more than its data. The scan stops once fewer than 12 bytes
    // remain.
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::size_t length = bigEndian(file, at);
        // A chunk whose stated length runs past the end stops the scan, so a cut-off file yields
        // only the chunks before it. The CRC is never checked.
        if (at + 12 + length > file.size()) break;
        found[std::string(file.begin() + at + 4, file.begin() + at + 8)] =
            Bytes(file.begin() + at + 8, file.begin() + at + 8 + length);
        at += 12 + length;
    }
    return found;
}

Bytes readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(PngWriter, APalettePictureKeepsItsIndicesAndColoursInFileAndMemory) {
    const Color palette[] = {{0, 0, 0}, {255, 85, 85}, {10, 200, 30}};
    // A 3 x 2 picture given row by row, one index a pixel, each naming one of the three palette
    // colours.
    const std::uint8_t indices[] = {0, 1, 2,
                                    2, 2, 1};
    const PalettePicture picture{3, 2, indices, palette};
    Bytes bytes;
    std::string error;
    ASSERT_TRUE(encode(picture, bytes, error)) << error;

    auto found = chunks(bytes);
    const Bytes& header = found["IHDR"];
    ASSERT_EQ(header.size(), 13u);
    // IHDR begins with width and then height as big-endian 32-bit numbers; bytes 8 and 9 follow
    // with bit depth and colour type.
    EXPECT_EQ(bigEndian(header, 0), 3u);
    EXPECT_EQ(bigEndian(header, 4), 2u);
    EXPECT_EQ(header[8], 8);   // bits a sample
    EXPECT_EQ(header[9], 3);   // palette colour
    // PLTE holds three bytes for each colour in palette order, so three colours give 9 bytes.
    EXPECT_EQ(found["PLTE"], (Bytes{0, 0, 0, 255, 85, 85, 10, 200, 30}));
    EXPECT_TRUE(found.count("IEND"));

    RgbaImage decoded;
    ASSERT_TRUE(decodeRgba(bytes, decoded, error)) << error;
    ASSERT_EQ(decoded.width, 3);
    ASSERT_EQ(decoded.height, 2);
    Bytes expected;
    // Decoding should turn each index into its colour with alpha 255; for example, index 1 becomes
    // 255, 85, 85, 255.
    for (std::uint8_t i : indices) expected.insert(expected.end(), {palette[i].r, palette[i].g, palette[i].b, 255});
    EXPECT_EQ(decoded.rgba, expected);

    test_support::TempDir dir;
    ASSERT_TRUE(writeFile(dir / "p.png", picture, error)) << error;
    // The file written must match the memory form byte for byte.
    EXPECT_EQ(readBytes(dir / "p.png"), bytes);
    RgbaImage fromFile;
    ASSERT_TRUE(readRgba(dir / "p.png", fromFile, error)) << error;
    EXPECT_EQ(fromFile.rgba, expected);
}

TEST(PngWriter, AnRgbaPictureKeepsEveryByteAlphaIncluded) {
    // The alpha values 255, 0, 128 and 17 must all come back unchanged, together with the colour
    // bytes beside them.
    const std::uint8_t rgba[] = {1, 2, 3, 255,    250, 0, 128, 0,
                                 9, 99, 199, 128, 255, 255, 255, 17};
    Bytes bytes;
    std::string error;
    ASSERT_TRUE(encode(RgbaPicture{2, 2, rgba}, bytes, error)) << error;
    auto found = chunks(bytes);
    ASSERT_EQ(found["IHDR"].size(), 13u);
    EXPECT_EQ(found["IHDR"][8], 8);
    // Colour type 6 is RGBA at 8 bits a sample and carries no PLTE chunk.
    EXPECT_EQ(found["IHDR"][9], 6);   // RGBA
    EXPECT_FALSE(found.count("PLTE"));

    RgbaImage decoded;
    ASSERT_TRUE(decodeRgba(bytes, decoded, error)) << error;
    EXPECT_EQ(decoded.width, 2);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_EQ(decoded.rgba, Bytes(std::begin(rgba), std::end(rgba)));
}

TEST(PngWriter, MalformedPicturesAreRefusedAndNoFileIsLeft) {
    const Color four[4] = {};
    const std::vector<Color> tooMany(257);
    const std::uint8_t six[6] = {0, 1, 2, 3, 3, 3};
    const std::uint8_t outside[6] = {0, 1, 2, 3, 4, 0};
    struct Case {
        const char* what;
        PalettePicture picture;
        const char* reason;
    };
    // Each case pairs a bad picture with a fragment its error must contain. A palette picture
    // needs width times height bytes, so 3 x 3 needs 9 against the 6 given.
    const Case cases[] = {
        {"no width", {0, 2, {six, 0}, four}, "no size"},
        {"negative height", {3, -2, six, four}, "no size"},
        {"too few bytes", {3, 3, six, four}, "needs 9 bytes, not 6"},
        {"too many bytes", {2, 2, six, four}, "needs 4 bytes, not 6"},
        {"no palette", {3, 2, six, {}}, "1 to 256 colours, not 0"},
        {"257 colours", {3, 2, six, tooMany}, "1 to 256 colours, not 257"},
        {"an index outside", {3, 2, outside, four}, "index 4 is outside the palette of 4 colours"},
    };
    test_support::TempDir dir;
    for (const Case& c : cases) {
        // The vector starts non-empty so the check below can see that a refused encode leaves it
        // empty.
        Bytes bytes{1, 2, 3};
        std::string error;
        EXPECT_FALSE(encode(c.picture, bytes, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(bytes.empty()) << c.what;
        EXPECT_FALSE(writeFile(dir / "bad.png", c.picture, error)) << c.what;
        // rfind with position 0 only matches at the start, so the error must begin with this
        // prefix naming the path.
        EXPECT_EQ(error.rfind("cannot write " + (dir / "bad.png").string() + ": ", 0), 0u) << error;
        EXPECT_FALSE(std::filesystem::exists(dir / "bad.png")) << c.what;
    }
    const std::uint8_t rgba[7] = {};
    Bytes bytes;
    std::string error;
    // An RGBA picture needs four bytes a pixel: 1 x 2 pixels need 8 bytes, not 7.
    EXPECT_FALSE(encode(RgbaPicture{1, 2, rgba}, bytes, error));
    EXPECT_NE(error.find("needs 8 bytes, not 7"), std::string::npos) << error;

    // A file that cannot be made, and one that is no PNG.
    EXPECT_FALSE(writeFile(dir / "missing" / "p.png", PalettePicture{3, 2, six, four}, error));
    EXPECT_EQ(error.rfind("cannot write " + (dir / "missing" / "p.png").string() + ": ", 0), 0u) << error;
    RgbaImage image;
    const std::uint8_t notPng[] = "not a picture";
    EXPECT_FALSE(decodeRgba(notPng, image, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(readRgba(dir / "missing.png", image, error));
    // An unreadable file's error must begin with that file's path.
    EXPECT_EQ(error.rfind((dir / "missing.png").string(), 0), 0u) << error;
}

}  // namespace
}  // namespace png
