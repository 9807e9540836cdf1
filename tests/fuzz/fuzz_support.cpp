/*
 * Gives the fuzz targets one temporary working directory, made on first use, made the current
 * directory and removed at exit, and writes input files into it. runPiece installs a PieceHost as
 * the platform Host, resets the program, runs the body until it returns or throws ProgramExit,
 * then clears the Host. PieceHost answers each wait with the x key until its count is spent, then
 * throws ProgramExit with code 3. enterGraphics closes any open graphics and clears the pending
 * result before it registers both driver images and calls initgraph.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "shell/program.h"

namespace fuzzing {

namespace {

// Empty until workDirectory makes the directory; later calls and removeWorkDirectory test it to
// learn whether one exists.
std::filesystem::path made;

class PieceHost final : public platform::Host {
public:
    explicit PieceHost(int keys) : keys_(keys) {}
    // With keys 1, the first call returns x and leaves keys_ at 0, and the second throws
    // ProgramExit, which runPiece catches.
    platform::BiosKey waitKey(const platform::PcModel&) override {
        if (keys_-- <= 0) throw platform::ProgramExit{3};
        return 0x2D78;   // x
    }
    // Peeking does not spend the count, and once the count is spent it reports no key, so it never
    // promises a key that waitKey would refuse.
    std::optional<platform::BiosKey> peekKey(const platform::PcModel&) override {
        if (keys_ <= 0) return std::nullopt;
        return 0x2D78;
    }
    void pause(const platform::PcModel&, unsigned) override {}
    void bell() override {}
    std::int64_t timeOfDay() override { return 0; }
    int detectedAdapter() override { return platform::VGA; }

private:
    int keys_;
};

void removeWorkDirectory() {
    // Uses the error_code overload so that a failed removal during exit does not throw.
    std::error_code ignored;
    if (!made.empty()) std::filesystem::remove_all(made, ignored);
}

}  // namespace

const std::filesystem::path& workDirectory() {
    if (made.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "palmora-fuzz-XXXXXX").string();
        // mkdtemp fills in the X's inside pattern's own buffer; on failure made stays empty, so a
        // later call tries again.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
        made = pattern;
        // Relative names such as palmo.cfg now resolve inside the new directory; the atexit
        // handler is registered only on this first call.
        std::filesystem::current_path(made);
        std::atexit(removeWorkDirectory);
    }
    return made;
}

void writeFile(const std::string& name, std::string_view bytes) {
    std::ofstream out(workDirectory() / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void runPiece(int keys, const std::function<void()>& body) {
    workDirectory();
    // The host is installed before the reset and the body and cleared afterwards.
    PieceHost host(keys);
    platform::setHost(&host);
    shell::resetProgram();
    try {
        body();
    } catch (const platform::ProgramExit&) {
    }
    platform::setHost(nullptr);
}

bool enterGraphics(int driver, int mode) {
    platform::closegraph();
    // graphresult also clears the error code, so the final check sees only this initgraph's
    // result.
    platform::graphresult();
    platform::registerDriverImage(platform::DriverImage::Cga);
    platform::registerDriverImage(platform::DriverImage::EgaVga);
    platform::initgraph(&driver, &mode, "");
    return platform::graphresult() == platform::grOk;
}

}  // namespace fuzzing
