/*
 * Runs a program against a ScriptedHost from a reset platform and packs the host's snapshots and
 * trace into a RunResult. It also gives Snapshot its bounds-checked row and attribute readers. The
 * host is installed only for the scope of runScripted. finish then records the closing snapshot
 * and exit line before the results are moved out.
 */
#include "frontends/headless/scripted_run.h"

#include <stdexcept>

#include "frontends/headless/key_script.h"
#include "frontends/headless/scripted_host.h"
#include "frontends/headless/snapshot_format.h"
#include "platform/platform.h"
#include "platform/program_exit.h"

namespace headless {

namespace {

void checkPosition(int column, int row) {
    // Positions are screen coordinates counted from 1, so column 0 or a row past kTextRows throws
    // instead of reaching the text grid.
    if (column < 1 || column > platform::kTextColumns || row < 1 || row > platform::kTextRows)
        throw std::out_of_range("no text cell at column " + std::to_string(column) + ", row " +
                                std::to_string(row));
}

// The platform must not keep a host that lives on this function's stack.
struct HostInstalled {
    explicit HostInstalled(platform::Host* h) { platform::setHost(h); }
    ~HostInstalled() { platform::setHost(nullptr); }
    HostInstalled(const HostInstalled&) = delete;
    HostInstalled& operator=(const HostInstalled&) = delete;
};

}  // namespace

std::string Snapshot::row(int r) const {
    // Column 1 is always valid, so only the row is really checked.
    checkPosition(1, r);
    return screenRow(model.text, r);
}

std::uint8_t Snapshot::attr(int column, int row) const {
    checkPosition(column, row);
    return model.text.at(column, row).attr;
}

RunResult runScripted(const Options& options, const Program& program) {
    ScriptedHost host(parseKeyScript(options.keys), options);
    HostInstalled installed(&host);
    platform::resetPlatform();
    int code = 0;
    try {
        code = program(host);
    } catch (const platform::ProgramExit& e) {
        code = e.code;
    }
    host.finish(code, platform::pc());

    RunResult result;
    // The status is 3 whenever the keys ran out, even if the program caught the exit and returned
    // some other code.
    result.status = host.keysExhausted() ? 3 : code;
    // The host is destroyed on return, so its vectors are moved out rather than copied.
    result.snapshots = std::move(host.snapshots());
    result.trace = std::move(host.trace());
    return result;
}

}  // namespace headless
