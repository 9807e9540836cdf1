/*
 * Runs bodies of the program in-process with each listed module reset, and reads screen cells,
 * files and the settings record for tests. ConfigTest gives each test a fresh working directory,
 * creating it in SetUp and dropping it in TearDown.
 */
#include "support/setup_run.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "dictionary/dictionary_table.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "ui/ui_state.h"

namespace configtest {

void ConfigTest::SetUp() { dir_.emplace(); }

void ConfigTest::TearDown() { dir_.reset(); }

headless::RunResult runBody(const Run& run, const std::function<void()>& body) {
    headless::Options options;
    options.keys = run.keys;
    options.adapter = run.adapter;
    return headless::runScripted(options, [&](platform::Host&) {
        // Settings, dictionary and UI are cleared before the defaults are set, and prepare runs
        // after that, so it changes the defaults rather than leftovers.
        config::resetSettings();
        dictionary::resetDictionary();
        ui::resetUi();
        config::setDefaultSettings();
        if (run.prepare) run.prepare(config::settings());
        // The cursor shape is taken before body runs, so code that restores the start-up cursor
        // finds it set.
        ui::state().startupCursorShape = platform::getCursorShape();
        body();
        return 0;
    });
}

std::string cells(const headless::Snapshot& snapshot, int row, int first, int last) {
    std::string text;
    for (int column = first; column <= last; ++column)
        text += static_cast<char>(snapshot.model.text.at(column, row).ch);
    return text;
}

bool spanHasAttr(const headless::Snapshot& snapshot, int column, int row, int length,
                 std::uint8_t attr) {
    for (int c = column; c < column + length; ++c)
        if (snapshot.model.text.at(c, row).attr != attr) return false;
    return true;
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << file;
}

std::vector<std::uint8_t> recordBytes() {
    // These are the raw bytes of the Settings object in memory, sizeof(config::Settings) of them,
    // with any padding included.
    const auto* p = reinterpret_cast<const std::uint8_t*>(&config::settings());
    return {p, p + sizeof(config::Settings)};
}

}  // namespace configtest
