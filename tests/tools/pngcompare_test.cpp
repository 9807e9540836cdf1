// palmora-pngcompare run as a process: two files of the same pixels match whatever
// their encoding; one changed pixel is found and named.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "frontends/png/png_writer.h"
#include "support/temp_dir.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

// The tool's path comes from PALMORA_PNGCOMPARE; both its output and its errors are read back.
Outcome compare(const std::filesystem::path& expected, const std::filesystem::path& actual) {
    const std::string command = std::string("'") + PALMORA_PNGCOMPARE + "' '" + expected.string() + "' '" +
                                actual.string() + "' 2>&1";
    Outcome outcome;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) outcome.output += chunk;
    const int status = pclose(pipe);
    // -1 also stands for a tool ended by a signal, or for popen failing before it ran.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(PngCompare, ComparesDecodedPixelsNotBytes) {
    test_support::TempDir dir;
    const png::Color palette[] = {{0, 0, 0}, {85, 255, 255}, {255, 255, 255}};
    std::vector<std::uint8_t> indices(40 * 30, 0);
    // Every 7th pixel alternates between palette entries 1 and 2: pixel 0 gets 1, pixel 7 gets 2,
    // pixel 14 gets 1.
    for (std::size_t i = 0; i < indices.size(); i += 7) indices[i] = static_cast<std::uint8_t>(1 + i % 2);
    std::vector<std::uint8_t> rgba;
    // The same pixels spelled out as opaque RGBA, so the two files differ only in how they are
    // encoded.
    for (std::uint8_t i : indices) rgba.insert(rgba.end(), {palette[i].r, palette[i].g, palette[i].b, 255});

    std::string error;
    ASSERT_TRUE(png::writeFile(dir / "palette.png", png::PalettePicture{40, 30, indices, palette}, error)) << error;
    ASSERT_TRUE(png::writeFile(dir / "rgba.png", png::RgbaPicture{40, 30, rgba}, error)) << error;
    // Same pixels: exit status 0 and no output at all.
    const Outcome same = compare(dir / "palette.png", dir / "rgba.png");
    EXPECT_EQ(same.status, 0) << same.output;
    EXPECT_EQ(same.output, "");

    // The offset is (12 × 40 + 5) × 4 + 2 = 1942. Pixel 485 is not a multiple of 7, so it was
    // black, and its blue goes from 0 to 1, as the expected message reads.
    rgba[(12 * 40 + 5) * 4 + 2] ^= 1;   // one blue value of the pixel at (5, 12)
    ASSERT_TRUE(png::writeFile(dir / "changed.png", png::RgbaPicture{40, 30, rgba}, error)) << error;
    const Outcome changed = compare(dir / "palette.png", dir / "changed.png");
    EXPECT_EQ(changed.status, 1);
    EXPECT_NE(changed.output.find("differ: 1 pixels, the first at (5, 12): 0,0,0,255 against 0,0,1,255"),
              std::string::npos)
        << changed.output;

    // The first 29 rows of the same indices, so only the height differs.
    ASSERT_TRUE(png::writeFile(dir / "smaller.png", png::PalettePicture{40, 29, {indices.data(), 40 * 29}, palette},
                               error));
    const Outcome smaller = compare(dir / "palette.png", dir / "smaller.png");
    EXPECT_EQ(smaller.status, 1);
    EXPECT_NE(smaller.output.find("differ: 40x30 against 40x29 pixels"), std::string::npos) << smaller.output;

    // A file that cannot be read gives status 2, set apart from a mismatch.
    EXPECT_EQ(compare(dir / "palette.png", dir / "missing.png").status, 2);
}

}  // namespace
