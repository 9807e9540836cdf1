// palmora-window end to end, under an X server of the test's own: keys sent with
// xdotool, the window's pixels compared with the headless runner's snapshot of the
// same keys (pictured and scaled as the window scales it), closing and exit statuses.
#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "frontends/headless/scripted_run.h"
#include "frontends/picture/picture_fit.h"
#include "frontends/picture/picture_scale.h"
#include "frontends/picture/screen_picture.h"
#include "frontends/picture_checks.h"
#include "frontends/window_x_session.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "support/headless_test_support.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using window_test::Pixels;
using window_test::Process;
using window_test::XConnection;
using window_test::XServer;

const std::string kWindowClass = "palmora-window";
// How long a state that must come (a window, a picture, an exit) is waited for: enough
// for a busy machine; a state that comes ends the wait at once.
constexpr auto kPatience = 30s;

// The model the headless runner ends on after the keys, run in a copy of the
// window's directory as it was before the run.
platform::PcModel headlessModel(const std::string& keys, const std::function<void()>& prepareDir, int* status = nullptr,
                                const fs::path& dumpDir = {}) {
    test_support::WorkingDirectory dir;
    prepareDir();
    headless::Options options;
    options.keys = keys;
    if (!dumpDir.empty()) options.dumpDir = dumpDir;
    const auto result = headless::runScripted(options, [](platform::Host& host) { return shell::runProgram(host, {}); });
    if (status != nullptr) *status = result.status;
    return result.snapshots.back().model;
}

// The newest snapshot PNG of a dump directory, as colours: each index through the
// file's palette.
picture::Image lastSnapshotPicture(const fs::path& dumpDir) {
    fs::path newest;
    for (const auto& entry : fs::directory_iterator(dumpDir))
        if (entry.path().extension() == ".png" && entry.path() > newest) newest = entry.path();
    picture::Image image;
    const auto png = headless_test::readPng(newest);
    if (!png.ok) return image;
    image.resize(static_cast<int>(png.width), static_cast<int>(png.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::size_t index = png.pixels[static_cast<std::size_t>(y) * png.width + x];
            if (index * 3 + 2 >= png.paletteRgb.size()) return {};
            image.set(x, y, {png.paletteRgb[index * 3], png.paletteRgb[index * 3 + 1], png.paletteRgb[index * 3 + 2]});
        }
    return image;
}

// A picture as the window shows it in an area of the given size: fitted and scaled by
// the picture module, on black.
Pixels scaledAsShown(const picture::Image& image, int width, int height) {
    const picture::Fit fit = picture::fitScreen(width, height, image.width, image.height);
    Pixels out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3, 0)};
    if (fit.dest.width <= 0) return {};
    picture::Image scaled;
    picture::scalePicture(image, fit.dest.width, fit.dest.height, fit.filter, scaled);
    for (int y = 0; y < fit.dest.height; ++y)
        for (int x = 0; x < fit.dest.width; ++x) {
            const platform::Rgb c = scaled.at(x, y);
            std::uint8_t* o = &out.rgb[(static_cast<std::size_t>(fit.dest.y + y) * width + fit.dest.x + x) * 3];
            o[0] = c.r;
            o[1] = c.g;
            o[2] = c.b;
        }
    return out;
}

Pixels asShown(const platform::PcModel& model, int width, int height, bool cursorOn) {
    picture::Image image;
    picture::render(model, image, cursorOn);
    return scaledAsShown(image, width, height);
}

std::string firstDifference(const Pixels& got, const Pixels& want) {
    if (got.width != want.width || got.height != want.height)
        return "size " + std::to_string(got.width) + "x" + std::to_string(got.height) + ", expected " +
               std::to_string(want.width) + "x" + std::to_string(want.height);
    for (std::size_t i = 0; i < got.rgb.size(); ++i)
        if (got.rgb[i] != want.rgb[i]) {
            const std::size_t p = i / 3;
            return "first difference at pixel " + std::to_string(p % got.width) + "," +
                   std::to_string(p / got.width);
        }
    return "equal";
}

class WindowEndToEnd : public testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new XServer(1600, 1200); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override {
        if (!server_->ok()) GTEST_SKIP() << "no X server can be started for the window tests: " << server_->why();
        x_ = std::make_unique<XConnection>(server_->display());
    }

    void start(const std::function<void()>& prepareDir, std::map<std::string, std::string> env = {}) {
        prepare_ = prepareDir;
        {
            const fs::path previous = fs::current_path();
            fs::current_path(dir_.path());
            prepare_();
            fs::current_path(previous);
        }
        env["DISPLAY"] = server_->display();
        env["WAYLAND_DISPLAY"] = "";
        env["SDL_AUDIODRIVER"] = "dummy";
        process_ = std::make_unique<Process>(std::vector<std::string>{PALMORA_WINDOW_EXE, "--data-dir", "."},
                                             dir_.path(), env);
        window_ = x_->findWindow(kWindowClass, kPatience);
        ASSERT_NE(window_, 0u) << "no window appeared; " << process_->errors();
    }

    void typeKeys(const std::vector<std::string>& keys) {
        window_test::runTool({"xdotool", "windowfocus", "--sync", std::to_string(window_)}, server_->display());
        std::vector<std::string> argv{"xdotool", "key", "--delay", "50"};
        argv.insert(argv.end(), keys.begin(), keys.end());
        int status = 0;
        window_test::runTool(argv, server_->display(), &status);
        ASSERT_EQ(status, 0) << "xdotool could not send the keys";
    }

    // Waits until the window shows one of the pictures that want makes for its size.
    testing::AssertionResult showsOneOf(const std::function<std::vector<Pixels>(int, int)>& want) {
        Pixels got;
        std::vector<Pixels> wanted;
        const auto until = std::chrono::steady_clock::now() + kPatience;
        do {
            got = x_->capture(window_);
            wanted = want(got.width, got.height);
            for (const Pixels& w : wanted)
                if (got == w) return testing::AssertionSuccess();
            std::this_thread::sleep_for(100ms);
        } while (std::chrono::steady_clock::now() < until);
        return testing::AssertionFailure() << "the window does not show the snapshot: "
                                           << firstDifference(got, wanted.empty() ? Pixels{} : wanted.front());
    }

    // Waits until the window shows the model (the cursor in either blink phase).
    testing::AssertionResult shows(const platform::PcModel& model) {
        return showsOneOf([&](int w, int h) {
            return std::vector<Pixels>{asShown(model, w, h, true), asShown(model, w, h, false)};
        });
    }

    testing::AssertionResult showsAfter(const std::string& headlessKeys, int* status = nullptr) {
        return shows(headlessModel(headlessKeys, prepare_, status));
    }

    static XServer* server_;
    std::unique_ptr<XConnection> x_;
    test_support::TempDir dir_;
    std::function<void()> prepare_;
    std::unique_ptr<Process> process_;
    unsigned long window_ = 0;
};

XServer* WindowEndToEnd::server_ = nullptr;

void nothing() {}

TEST_F(WindowEndToEnd, MainMenuCellsShowTheirGlyphsInTheirColoursAndExitEndsWithStatusZero) {
    ASSERT_NO_FATAL_FAILURE(start(nothing));
    EXPECT_TRUE(showsAfter(""));   // the first-run notice, its cursor blinking
    EXPECT_EQ(x_->title(window_), "Palmora \u2014 text 80 x 25");
    typeKeys({"Escape", "Escape"});
    const platform::PcModel menu = headlessModel("Esc Esc", prepare_);
    ASSERT_TRUE(shows(menu));

    // The bar on Letters and the title: inside its edges, each cell holds just its
    // attribute's two colours and blends of them.
    const Pixels got = x_->capture(window_);
    // The window opened at the largest whole step of 640 x 480 that the display's
    // 1600 x 1200 has room for.
    EXPECT_EQ(got.width, 1280);
    EXPECT_EQ(got.height, 960);
    const picture::Fit fit = picture::fitScreen(got.width, got.height, 640, 400);
    ASSERT_GT(fit.dest.width, 0);
    struct Cell { int column, row; };
    for (const Cell c : {Cell{2, 2}, Cell{8, 2}, Cell{23, 10}, Cell{29, 10}}) {
        const std::uint8_t attr = menu.text.at(c.column, c.row).attr;
        const platform::Rgb fg = platform::standardColor(attr & 15), bg = platform::standardColor(attr >> 4 & 7);
        const auto first = picture_checks::footprint((c.column - 1) * 8, (c.row - 1) * 16, 640, 400,
                                                     fit.dest.width, fit.dest.height);
        const auto last = picture_checks::footprint(c.column * 8 - 1, c.row * 16 - 1, 640, 400, fit.dest.width,
                                                    fit.dest.height);
        int ink = 0, paper = 0, other = 0;
        for (int y = first.y0 + 1; y < last.y1 - 1; ++y)
            for (int x = first.x0 + 1; x < last.x1 - 1; ++x) {
                const std::uint8_t* p =
                    &got.rgb[(static_cast<std::size_t>(fit.dest.y + y) * got.width + fit.dest.x + x) * 3];
                const platform::Rgb rgb{p[0], p[1], p[2]};
                if (rgb == fg)
                    ++ink;
                else if (rgb == bg)
                    ++paper;
                else if (!picture_checks::blendShare(rgb, bg, fg))
                    ++other;
            }
        EXPECT_GT(ink, 0) << c.column << "," << c.row;
        EXPECT_GT(paper, ink) << c.column << "," << c.row;
        EXPECT_EQ(other, 0) << c.column << "," << c.row;
    }

    typeKeys({"e"});
    EXPECT_EQ(process_->wait(kPatience), std::optional<int>(0)) << process_->errors();
}

TEST_F(WindowEndToEnd, ClosingTheWindowEndsTheProgramWithStatusZero) {
    ASSERT_NO_FATAL_FAILURE(start(nothing));
    typeKeys({"Escape", "Escape"});
    ASSERT_TRUE(showsAfter("Esc Esc"));
    x_->requestClose(window_);
    EXPECT_EQ(process_->wait(kPatience), std::optional<int>(0)) << process_->errors();
}

TEST_F(WindowEndToEnd, AFailureKeepsItsMessageOnTheTextScreenUntilAKey) {
    // palmo.cfg cannot be written where a directory has its name: saving in Setup fails.
    ASSERT_NO_FATAL_FAILURE(start([] { fs::create_directory("palmo.cfg"); }));
    typeKeys({"Escape", "Escape", "s", "Escape", "y"});
    int headlessStatus = 0;
    ASSERT_TRUE(showsAfter("Esc Esc s Esc y", &headlessStatus));
    EXPECT_EQ(headlessStatus, 1);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(process_->running());
    EXPECT_NE(x_->title(window_).find("ended"), std::string::npos) << x_->title(window_);
    typeKeys({"space"});
    EXPECT_EQ(process_->wait(kPatience), std::optional<int>(1)) << process_->errors();
}

TEST_F(WindowEndToEnd, AResizedWindowKeepsItsPictureFittedTinyAndLargeAlike) {
    ASSERT_NO_FATAL_FAILURE(start(nothing));
    typeKeys({"Escape", "Escape"});
    const platform::PcModel menu = headlessModel("Esc Esc", prepare_);
    ASSERT_TRUE(shows(menu));
    x_->resize(window_, 700, 500);   // once, centred
    EXPECT_TRUE(shows(menu));
    x_->resize(window_, 1, 1);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(process_->running());
    x_->resize(window_, 1600, 1200);   // the whole area, 2.5 x 3 steps
    EXPECT_TRUE(shows(menu));
    typeKeys({"e"});
    EXPECT_EQ(process_->wait(kPatience), std::optional<int>(0)) << process_->errors();
}

// Whether the strokes of every text cell's glyph show whole in the window's picture of
// the text screen (picture_checks.h), each in its cell's colours; empty when so.
std::string brokenText(const platform::PcModel& model, const Pixels& got) {
    const picture::Fit fit = picture::fitScreen(got.width, got.height, 640, 400);
    picture::Image source, shown;
    picture::render(model, source, false);
    shown.resize(fit.dest.width, fit.dest.height);
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const std::uint8_t* p = &got.rgb[(static_cast<std::size_t>(fit.dest.y + y) * got.width + fit.dest.x + x) * 3];
            shown.set(x, y, {p[0], p[1], p[2]});
        }
    const auto cellColours = [&](int x, int y) {
        const std::uint8_t attr = model.text.at(x / 8 + 1, y / 16 + 1).attr;
        return picture_checks::Colours{platform::standardColor(attr >> 4 & 7), platform::standardColor(attr & 15)};
    };
    return picture_checks::brokenStrokes(source, shown, cellColours, 0.2);
}

TEST_F(WindowEndToEnd, ResizedTo320x240TheTextKeepsEveryCellLegible) {
    ASSERT_NO_FATAL_FAILURE(start(nothing));
    typeKeys({"Escape", "Escape"});
    const platform::PcModel menu = headlessModel("Esc Esc", prepare_);
    ASSERT_TRUE(shows(menu));
    x_->resize(window_, 320, 240);
    // The snapshot averaged down as the window does it (half a step across, 0.6 down).
    ASSERT_TRUE(shows(menu));
    const Pixels got = x_->capture(window_);
    ASSERT_EQ(got.width, 320);
    EXPECT_EQ(picture::fitScreen(320, 240, 640, 400).filter, picture::Filter::Area);
    EXPECT_EQ(brokenText(menu, got), "");
    typeKeys({"e"});
    EXPECT_EQ(process_->wait(kPatience), std::optional<int>(0)) << process_->errors();
}

TEST_F(WindowEndToEnd, WithoutOpenGlItDrawsInSoftware) {
    ASSERT_NO_FATAL_FAILURE(start(nothing, {{"SDL_OPENGL_LIBRARY", "/nonexistent/libGL.so.1"},
                                            {"SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so.1"}}));
    typeKeys({"Escape", "Escape"});
    EXPECT_TRUE(showsAfter("Esc Esc"));
    EXPECT_NE(process_->errors().find("drawing in software"), std::string::npos) << process_->errors();
    x_->requestClose(window_);
    EXPECT_EQ(process_->wait(kPatience), std::optional<int>(0)) << process_->errors();
}

// palmo.cfg for the adapter's mode and an empty dictionary: the program starts on
// the main menu.
std::function<void()> signSetup(int driver, int mode) {
    return [=] {
        config::setDefaultSettings();
        config::settings().graphDriver = static_cast<std::int16_t>(driver);
        config::settings().graphMode = static_cast<std::int16_t>(mode);
        config::saveSettings();
        headless_test::writeFile("PAL1.DCT", "");
    };
}

struct SignCase {
    const char* name;
    int driver, mode;
    const char* title;
};

// A case prints as its name, so that its test's name reads the same in every run.
void PrintTo(const SignCase& c, std::ostream* os) { *os << c.name; }

class WindowSigns : public WindowEndToEnd, public testing::WithParamInterface<SignCase> {};

TEST_P(WindowSigns, ALettersModeSignEqualsTheSnapshotPngScaledAsTheWindowScalesIt) {
    const SignCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(start(signSetup(c.driver, c.mode)));
    typeKeys({"l", "g"});
    test_support::TempDir dump;
    const platform::PcModel model = headlessModel("l g", prepare_, nullptr, dump.path());
    ASSERT_TRUE(model.graphics.active);
    const picture::Image png = lastSnapshotPicture(dump.path());
    ASSERT_EQ(png.width, model.graphics.width);
    EXPECT_TRUE(showsOneOf([&](int w, int h) { return std::vector<Pixels>{scaledAsShown(png, w, h)}; }));
    EXPECT_EQ(x_->title(window_), c.title);
    typeKeys({"Escape", "e"});
    EXPECT_EQ(process_->wait(kPatience), std::optional<int>(0)) << process_->errors();
}

INSTANTIATE_TEST_SUITE_P(Adapters, WindowSigns,
                         testing::Values(SignCase{"Vga", 9, 2, "Palmora \u2014 VGA 640 x 480"},
                                         SignCase{"Cga", 1, 0, "Palmora \u2014 CGA 320 x 200"}),
                         [](const testing::TestParamInfo<SignCase>& info) { return std::string(info.param.name); });

TEST(WindowWithoutDisplay, SaysSoAndEndsWithStatusOne) {
    test_support::TempDir dir;
    Process process({PALMORA_WINDOW_EXE, "--data-dir", "."}, dir.path(),
                    {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
    EXPECT_EQ(process.wait(kPatience), std::optional<int>(1));
    EXPECT_NE(process.errors().find("palmora-window: cannot open a window: no graphical display"), std::string::npos)
        << process.errors();
}

}  // namespace
