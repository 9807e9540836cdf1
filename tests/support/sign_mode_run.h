#pragma once
// Running the sign modes through the whole program in-process, and the pictures they
// should leave, drawn here through the fonts themselves at the layout's points.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frontends/headless/scripted_run.h"
#include "support/program_run.h"

namespace signtest {

// The settings a scenario changes from the defaults.
struct SignSettings {
    int driver = 9;              // 1 CGA (mode 0), 3 EGA (mode 1), 9 VGA (mode 2)
    int handSide = 0;
    unsigned displayMs = 1000;
    int handSize = 3;
    int wordsMode = 1;
    std::string textFile = "PALMO.TXT";
};

// A temporary directory holding palmo.cfg for the setup and an empty dictionary.
class SignModes : public shelltest::InTempDir {
protected:
    void SetUp() override;
    static void configure(const SignSettings& setup);
};

struct RunSpec {
    std::string keys;
    std::vector<std::string> args = {};
    std::int64_t clock = 0;
};

// What the screen showed during one delay.
struct Shown {
    unsigned ms = 0;
    std::vector<std::uint8_t> pixels;
};

struct SignRun : headless::RunResult {
    std::vector<Shown> shown;   // every delay, in order, when frames were asked for
};

// The whole program, fed the key script; frames: keep the framebuffer of every delay.
SignRun run(const RunSpec& spec, bool frames = false);

// The framebuffer of a freshly opened sign screen for the setup after draw ran on it.
using Pixels = std::vector<std::uint8_t>;
Pixels picture(const SignSettings& setup, const std::function<void()>& draw = {});

// The delays of a trace, in order.
std::vector<unsigned> delays(const std::vector<std::string>& trace);
// The trace's lines from the first that starts with from (inclusive).
std::vector<std::string> traceFrom(const std::vector<std::string>& trace, const std::string& from);
int count(const std::vector<std::string>& trace, const std::string& line);

bool isMainMenu(const headless::Snapshot& snapshot);

}  // namespace signtest
