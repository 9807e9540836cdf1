#pragma once
// What the fuzz targets share: a private working directory for the files an input
// becomes, and a run of a piece of the program under the headless Host from the
// start-of-run state, as the program itself runs.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "frontends/headless/scripted_run.h"

namespace fuzzing {

// Makes a fresh temporary directory the current one for the whole fuzzing process
// (once; later calls do nothing) and returns it. Removed at exit. So a target is run
// with absolute paths for its corpus and artifacts.
const std::filesystem::path& workDirectory();

// Writes bytes to name in the working directory, replacing what was there.
void writeFile(const std::string& name, std::string_view bytes);
inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Runs body after the program's reset of every module, under a Host that types keys
// times the key x (then ends the run as the headless runner does when its script runs
// out), finds a VGA adapter and passes time at once. A piece shows nothing, so this
// Host keeps no snapshots. The program's own exits (a ProgramExit) end the body.
void runPiece(int keys, const std::function<void()>& body);

// Enters graphics on driver/mode with both adapter drivers registered; false if
// initgraph refused it.
bool enterGraphics(int driver, int mode);

}  // namespace fuzzing
