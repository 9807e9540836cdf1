// palmora run in a pseudo-terminal with kitty and iTerm2 graphics: the pictures it
// writes are taken out of its output, decoded from base64 and PNG, and compared pixel
// for pixel with the headless runner's picture of the same screen.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontends/headless/scripted_run.h"
#include "frontends/png/png_reader.h"
#include "shell/program.h"
#include "support/headless_test_support.h"
#include "support/temp_dir.h"
#include "support/terminal_pictures.h"

namespace {

using namespace std::chrono_literals;

// palmora on the other end of a pseudo-terminal of 80 x 31 cells of 8 x 16 pixels: the
// picture area (all rows but the last) is 640 x 480, so a VGA screen is shown at its own
// size, pixel for pixel.
class PtyRun {
public:
    PtyRun(const std::filesystem::path& dir, const std::string& graphics) {
        winsize size{};
        size.ws_col = 80;
        size.ws_row = 31;
        size.ws_xpixel = 640;
        size.ws_ypixel = 496;
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            if (chdir(dir.c_str()) != 0) _exit(127);
            setenv("TERM", "xterm-256color", 1);
            setenv("LANG", "C.UTF-8", 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            execl(PALMORA_TERMINAL_EXE, "palmora", ("--graphics=" + graphics).c_str(), "--data-dir", ".",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~PtyRun() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }
    bool started() const { return pid_ > 0; }

    void type(const std::string& keys) const { (void)!write(master_, keys.data(), keys.size()); }
    const std::string& output() const { return out_; }

    // Reads until the output passes the test, for up to ten seconds.
    bool readUntil(const std::function<bool(const std::string&)>& test) {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!test(out_)) {
            if (std::chrono::steady_clock::now() >= end) return false;
            pollfd fd{master_, POLLIN, 0};
            if (poll(&fd, 1, 100) <= 0) continue;
            char buffer[65536];
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) return test(out_);
            out_.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }

private:
    pid_t pid_ = -1;
    int master_ = -1;
    std::string out_;
};

struct Protocol {
    const char* graphics;
    std::vector<std::vector<std::uint8_t>> (*pictures)(const std::string&, std::size_t);
};

void PrintTo(const Protocol& p, std::ostream* out) { *out << p.graphics; }

class PngPictures : public testing::TestWithParam<Protocol> {};

TEST_P(PngPictures, AreTheHeadlessPicturePixelForPixel) {
    test_support::WorkingDirectory dir;
    headless_test::prepareProgramFiles(dir.path(), 9, 2);   // VGA 640 x 480

    // The headless picture of Letters with the sign of A.
    headless::Options options;
    options.keys = "l a";
    const headless::RunResult headless =
        headless::runScripted(options, [](platform::Host& host) { return shell::runProgram(host, {}); });
    const platform::GraphicsScreen& expected = headless.snapshots.back().model.graphics;
    ASSERT_EQ(expected.width, 640);

    PtyRun run(dir.path(), GetParam().graphics);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.readUntil([](const std::string& out) { return out.find("P A L M O R A") != std::string::npos; }));
    run.type("l");
    const auto pictureAfter = [&](std::size_t from) {
        std::optional<std::vector<std::uint8_t>> found;
        run.readUntil([&](const std::string& out) {
            const auto pictures = GetParam().pictures(out, from);
            if (!pictures.empty()) found = pictures.back();
            return found.has_value();
        });
        return found;
    };
    ASSERT_TRUE(pictureAfter(0)) << "no picture of the Letters screen";
    const std::size_t before = run.output().size();
    run.type("a");
    const std::optional<std::vector<std::uint8_t>> file = pictureAfter(before);
    ASSERT_TRUE(file) << "no picture of the sign";

    png::RgbaImage shown;
    std::string error;
    ASSERT_TRUE(png::decodeRgba(*file, shown, error)) << error;
    ASSERT_EQ(shown.width, expected.width);
    ASSERT_EQ(shown.height, expected.height);
    int differ = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            const platform::Rgb want = expected.palette[expected.pixel(x, y)];
            const std::uint8_t* got = &shown.rgba[(static_cast<std::size_t>(y) * shown.width + x) * 4];
            if (got[0] != want.r || got[1] != want.g || got[2] != want.b || got[3] != 255) ++differ;
        }
    EXPECT_EQ(differ, 0) << "pixels that differ from the headless picture";
    run.type("\x1b");
}

INSTANTIATE_TEST_SUITE_P(Protocols, PngPictures,
                         testing::Values(Protocol{"kitty", test_support::kittyPictures},
                                         Protocol{"iterm2", test_support::iterm2Pictures}),
                         [](const testing::TestParamInfo<Protocol>& info) { return std::string(info.param.graphics); });

}  // namespace
