/*
 * Thin helpers over the headless runner and the configuration tests' support: they write files
 * into the test's directory, run the whole program or one body under a key script, and build or
 * read screen rows.
 */
#include "support/program_run.h"

#include <fstream>

#include "platform/host.h"
#include "settings/settings.h"
#include "shell/program.h"

namespace shelltest {

void InTempDir::writeFile(const std::string& name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // ASSERT_TRUE in a void helper ends only this helper on failure, and the calling test carries
    // on.
    ASSERT_TRUE(out.good()) << name;
}

void InTempDir::writeDefaultConfig() {
    // Settings are reset before the defaults are set, so nothing from an earlier run reaches the
    // bytes written.
    config::resetSettings();
    config::setDefaultSettings();
    const auto record = configtest::recordBytes();
    writeFile("palmo.cfg", std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
}

headless::RunResult runProgram(const std::string& keys, const std::vector<std::string>& args) {
    headless::Options options;
    options.keys = keys;
    return headless::runScripted(options, [&](platform::Host& host) {
        return shell::runProgram(host, args);
    });
}

headless::RunResult runPiece(const std::string& keys, const std::function<void()>& body) {
    return configtest::runBody({.keys = keys}, body);
}

std::string rowText(const headless::Snapshot& snapshot, int row, int first, int last) {
    return configtest::cells(snapshot, row, first, last);
}

std::string paddedRow(int column, const std::string& text) {
    // column is 1-based, so text starts after column - 1 blanks. Text that runs past 80 is not
    // cut.
    std::string row = std::string(static_cast<std::size_t>(column - 1), ' ') + text;
    if (row.size() < 80) row += std::string(80 - row.size(), ' ');
    return row;
}

}  // namespace shelltest
