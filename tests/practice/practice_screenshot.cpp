// palmora-practice-screenshot FILE.png: the README's picture of the practice, two
// moments of one run side by side on VGA with the default colours: a sign of BOOK as it
// is spelled (the fourth word, after three right have raised the speed), and the
// answer being typed at the question that follows.
#include <cstdio>
#include <string>
#include <vector>

#include "frontends/png/png_writer.h"
#include "settings/settings.h"
#include "support/setup_run.h"
#include "support/sign_mode_run.h"
#include "support/temp_dir.h"

namespace {

void writeBytes(const char* name, const std::string& bytes) {
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::perror(name);
    if (file != nullptr) std::fclose(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: palmora-practice-screenshot FILE.png\n");
        return 2;
    }
    const std::string out = argv[1];
    std::vector<std::uint8_t> indices;
    std::vector<png::Color> palette;
    int width = 0, height = 0;
    {
        test_support::WorkingDirectory dir;
        config::resetSettings();
        config::setDefaultSettings();
        config::settings().graphDriver = 9;
        config::settings().graphMode = 2;
        const auto record = configtest::recordBytes();
        writeBytes("palmo.cfg", std::string(record.begin(), record.end()));
        writeBytes("PAL1.DCT", "");
        writeBytes("list.txt", "book\n");
        const auto run = signtest::run({.keys = "'book' Enter 'book' Enter 'book' Enter 'boo'", .args = {"--practice=list.txt"}},
                                       true);
        // The fourth word's pauses are the last six: a blank, B, O, the short blank, O, K.
        if (run.status != 3 || run.shown.size() < 6 || run.snapshots.empty()) {
            std::fprintf(stderr, "palmora-practice-screenshot: the run went otherwise (status %d)\n", run.status);
            return 1;
        }
        const auto& graphics = run.snapshots.back().model.graphics;
        const auto& sign = run.shown[run.shown.size() - 5].pixels;
        constexpr int kGap = 8;
        width = 2 * graphics.width + kGap;
        height = graphics.height;
        indices.assign(static_cast<std::size_t>(width) * height, 7);   // light grey between them
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < graphics.width; ++x) {
                const std::size_t from = static_cast<std::size_t>(y) * graphics.width + x;
                const std::size_t to = static_cast<std::size_t>(y) * width + x;
                indices[to] = sign[from];
                indices[to + graphics.width + kGap] = graphics.pixels[from];
            }
        for (const auto& c : graphics.palette) palette.push_back({c.r, c.g, c.b});
    }
    std::string error;
    if (!png::writeFile(out, png::PalettePicture{width, height, indices, palette}, error)) {
        std::fprintf(stderr, "palmora-practice-screenshot: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
