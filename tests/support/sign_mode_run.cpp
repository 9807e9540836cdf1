/*
 * Support for the sign-mode tests: a fixture writes a settings record and an empty PAL1.DCT into a
 * temporary directory, run drives the whole program headless from a key script, picture draws the
 * expected framebuffer by opening the sign screen directly, and the remaining helpers pick lines
 * out of a trace. Settings always pass through apply, so a scenario's SignSettings become the same
 * fields whether they reach the program as palmo.cfg or through prepare. With frames asked for,
 * run puts a FrameRecorder between the program and the runner's host and collects one Shown per
 * pause into the result it returns.
 */
#include "support/sign_mode_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/host.h"
#include "platform/screen_model.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "signs/sign_screen.h"

namespace signtest {

namespace {

void apply(const SignSettings& setup, config::Settings& s) {
    s.graphDriver = static_cast<std::int16_t>(setup.driver);
    // The mode follows from the driver alone: 1 gives 0, 3 gives 1, and any other value, such as
    // the default 9, gives 2.
    s.graphMode = static_cast<std::int16_t>(setup.driver == 1 ? 0 : setup.driver == 3 ? 1 : 2);
    s.handSide = static_cast<std::int16_t>(setup.handSide);
    s.displayMs = static_cast<std::uint16_t>(setup.displayMs);
    s.handSize = static_cast<std::int16_t>(setup.handSize);
    s.wordsMode = static_cast<std::int16_t>(setup.wordsMode);
    // Zeroing first and copying at most size - 1 bytes keeps the name NUL-terminated; a longer
    // name is cut to fit.
    std::memset(s.textFileName, 0, sizeof s.textFileName);
    std::memcpy(s.textFileName, setup.textFile.data(), std::min(setup.textFile.size(), sizeof s.textFileName - 1));
}

}  // namespace

void SignModes::SetUp() {
    InTempDir::SetUp();
    // An empty file under the dictionary's name, so the program finds one without any entries.
    writeFile("PAL1.DCT", "");
    // Every test starts with a palmo.cfg for the default scenario; a test calls configure again to
    // change it.
    configure(SignSettings{});
}

void SignModes::configure(const SignSettings& setup) {
    // Resetting before the defaults means nothing from an earlier configure survives into this
    // record.
    config::resetSettings();
    config::setDefaultSettings();
    apply(setup, config::settings());
    // The bytes of the settings as just set, written whole to palmo.cfg in the current directory.
    const auto record = configtest::recordBytes();
    writeFile("palmo.cfg", std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
}

namespace {

// Hands everything on to the runner's host, keeping what the screen shows at each delay.
class FrameRecorder final : public platform::Host {
public:
    FrameRecorder(platform::Host& inner, std::vector<Shown>& shown) : inner_(inner), shown_(shown) {}

    platform::BiosKey waitKey(const platform::PcModel& model) override { return inner_.waitKey(model); }
    std::optional<platform::BiosKey> peekKey(const platform::PcModel& model) override {
        return inner_.peekKey(model);
    }
    // The pixels are copied before the pause is passed on, so each Shown holds the screen as it
    // stood for that delay.
    void pause(const platform::PcModel& model, unsigned ms) override {
        shown_.push_back({ms, model.graphics.pixels});
        inner_.pause(model, ms);
    }
    void bell() override { inner_.bell(); }
    std::int64_t timeOfDay() override { return inner_.timeOfDay(); }
    int detectedAdapter() override { return inner_.detectedAdapter(); }
    void graphicsOn(int driver, int mode) override { inner_.graphicsOn(driver, mode); }
    void graphicsError(int code) override { inner_.graphicsError(code); }
    void graphicsOff() override { inner_.graphicsOff(); }

private:
    platform::Host& inner_;
    std::vector<Shown>& shown_;
};

}  // namespace

SignRun run(const RunSpec& spec, bool frames) {
    headless::Options options;
    options.keys = spec.keys;
    options.clock = spec.clock;
    SignRun result;
    // Assigning to the base part fills the run's results without touching shown, which the
    // recorder fills during the run.
    static_cast<headless::RunResult&>(result) = headless::runScripted(options, [&](platform::Host& host) {
        if (!frames) return shell::runProgram(host, spec.args);
        FrameRecorder recorder(host, result.shown);
        const int code = shell::runProgram(recorder, spec.args);
        // The platform's current host is the runner's own again before the recorder goes out of
        // scope.
        platform::setHost(&host);   // the recorder ends here
        return code;
    });
    return result;
}

Pixels picture(const SignSettings& setup, const std::function<void()>& draw) {
    Pixels pixels;
    // No keys are fed; prepare puts the scenario's settings in place before the body runs.
    const auto result = configtest::runBody({.keys = "", .prepare = [&](config::Settings& s) { apply(setup, s); }}, [&] {
        signs::openSignScreen();
        if (draw) draw();
        pixels = platform::pc().graphics.pixels;
    });
    // A nonzero status means the body did not finish, so no picture is returned at all.
    if (result.status != 0) throw std::runtime_error("the expected picture could not be drawn");
    return pixels;
}

std::vector<unsigned> delays(const std::vector<std::string>& trace) {
    std::vector<unsigned> out;
    // Only lines starting with "delay " count; the number follows those six characters, so "delay
    // 1000" gives 1000.
    for (const std::string& line : trace)
        if (line.rfind("delay ", 0) == 0) out.push_back(static_cast<unsigned>(std::stoul(line.substr(6))));
    return out;
}

std::vector<std::string> traceFrom(const std::vector<std::string>& trace, const std::string& from) {
    // When no line starts with from, at is the end and the result is empty.
    const auto at = std::find_if(trace.begin(), trace.end(),
                                 [&](const std::string& line) { return line.rfind(from, 0) == 0; });
    return {at, trace.end()};
}

int count(const std::vector<std::string>& trace, const std::string& line) {
    // Only lines equal to line as a whole are counted, not lines that merely start with it.
    return static_cast<int>(std::count(trace.begin(), trace.end(), line));
}

// The main menu is text mode with the title banner at the place rowText reads.
bool isMainMenu(const headless::Snapshot& snapshot) {
    return !snapshot.model.graphics.active &&
           shelltest::rowText(snapshot, 10, 23, 47) == "****  P A L M O R A  ****";
}

}  // namespace signtest
