#pragma once
// The headless runner as a library: runs a program under a ScriptedHost fed by a key
// script, with virtual time, snapshots and a trace. palmora-headless is a thin main()
// over runScripted; scenario tests call it in-process.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/screen_model.h"

namespace headless {

struct Options {
    std::string keys;                           // the key script's text
    std::optional<std::filesystem::path> dumpDir;   // snapshots NNNN.txt / NNNN.png
    std::optional<std::filesystem::path> traceFile;
    int adapter = 9;                            // 1 cga, 3 ega, 9 vga, -2 none
    std::int64_t clock = 0;                     // seconds since 1970 at virtual time 0
    bool keepSnapshots = true;                  // false: snapshots only go to dumpDir
};

// One snapshot: what the model held when the program blocked for a key, or ended.
struct Snapshot {
    platform::PcModel model;
    std::uint64_t timeMs = 0;
    std::string text;               // the snapshot file's text form

    // Row r (1-25) of the text screen as 80 UTF-8 characters.
    std::string row(int r) const;
    // The attribute byte of the cell at (column, row), screen coordinates.
    std::uint8_t attr(int column, int row) const;
    // Both throw std::out_of_range for a position off the screen.
};

struct RunResult {
    int status = 0;                 // the program's code; 3 when the keys ran out
    std::vector<Snapshot> snapshots;
    std::vector<std::string> trace; // one line per event, as in the trace file
};

// Thrown for a key script that cannot be read; the message names the token.
struct ScriptError {
    std::string message;
};

// Thrown when the runner cannot write its dump directory or trace file.
struct RunnerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Program = std::function<int(platform::Host&)>;

// Runs program under a ScriptedHost (made the platform's host for the run, and unset
// after it) from a freshly reset platform. A ProgramExit that reaches here ends the run
// with its code. Snapshots are taken at every blocking key read, before its key is
// typed, and once when the program returns (not after the keys ran out). Throws
// ScriptError for a bad script, RunnerError when the dump directory or the trace
// file cannot be written.
RunResult runScripted(const Options& options, const Program& program);

}  // namespace headless
