#pragma once
// What the terminal tests read back: a command's standard output (tmux's capture-pane,
// a program run to its end) and the cells of one captured line.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace test_support {

// Runs a command through the shell and returns its standard output.
inline std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer;
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}

// The cells of a captured UTF-8 line, one string per character.
inline std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        cells.push_back(line.substr(i, n));
        i += n;
    }
    return cells;
}

}  // namespace test_support
