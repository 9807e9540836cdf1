#pragma once
// Running the configuration screens in-process through the headless runner, each test
// in a fresh temporary directory that is the current directory for the test's length.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontends/headless/scripted_run.h"
#include "settings/settings.h"
#include "support/temp_dir.h"

namespace configtest {

inline constexpr std::uint8_t kTextAttr = 0x1E;   // the defaults: yellow on blue
inline constexpr std::uint8_t kBarAttr = 0x5F;    // white on magenta

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    const std::filesystem::path& dir() const { return dir_->path(); }

private:
    std::optional<test_support::WorkingDirectory> dir_;
};

struct Run {
    std::string keys;
    int adapter = 9;
    // Changes to the default settings before the body runs.
    std::function<void(config::Settings&)> prepare = {};
};

// body with every module at its start of run, the default settings (then prepare)
// in force and the start-up cursor remembered, as after the program's start-up.
headless::RunResult runBody(const Run& run, const std::function<void()>& body);

// Screen row (1-25) from column first to last, the raw code page 437 bytes.
std::string cells(const headless::Snapshot& snapshot, int row, int first, int last);
bool spanHasAttr(const headless::Snapshot& snapshot, int column, int row, int length,
                 std::uint8_t attr);

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> recordBytes();   // the settings record as it stands

}  // namespace configtest
