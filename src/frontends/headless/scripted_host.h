#pragma once
// The Host of the headless runner. Keys come from a parsed key script, strictly in
// order: an untimed key is typed when the program blocks and no key is waiting; a
// timed key is typed by kbhit or delay once virtual time has reached it, or by a
// blocking read, which advances virtual time to it. Time is virtual: only pause and
// waiting for a timed key advance it. Every blocking read takes a snapshot before its
// key is typed; when the script has no key left it records "end keys-exhausted" and
// ends the program with ProgramExit{3}. After that nothing more is recorded.
#include <cstdint>
#include <deque>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "frontends/headless/key_script.h"
#include "frontends/headless/scripted_run.h"
#include "platform/host.h"

namespace headless {

class ScriptedHost final : public platform::Host {
public:
    // Creates the dump directory and opens the trace file; RunnerError if either fails.
    ScriptedHost(std::vector<ScriptedKey> keys, const Options& options);

    platform::BiosKey waitKey(const platform::PcModel& model) override;
    std::optional<platform::BiosKey> peekKey(const platform::PcModel& model) override;
    void pause(const platform::PcModel& model, unsigned ms) override;
    void bell() override;
    std::int64_t timeOfDay() override;
    int detectedAdapter() override;
    void graphicsOn(int driver, int mode) override;
    void graphicsError(int code) override;
    void graphicsOff() override;

    // The program returned code: the final snapshot and "exit CODE" (nothing after
    // the keys ran out). Throws RunnerError if the trace could not be written.
    void finish(int code, const platform::PcModel& model);

    bool keysExhausted() const { return exhausted_; }
    std::uint64_t nowMs() const { return nowMs_; }
    std::vector<Snapshot>& snapshots() { return snapshots_; }
    std::vector<std::string>& trace() { return trace_; }

private:
    void typeDueKeys();
    void takeSnapshot(const platform::PcModel& model);
    void record(std::string line);

    std::vector<ScriptedKey> keys_;
    std::size_t next_ = 0;                  // the next script key to type
    std::deque<platform::BiosKey> typed_;   // typed, not yet taken by the program
    std::uint64_t nowMs_ = 0;
    bool exhausted_ = false;
    unsigned snapshotCount_ = 0;

    std::optional<std::filesystem::path> dumpDir_;
    std::ofstream traceFile_;
    std::optional<std::filesystem::path> traceName_;
    bool keepSnapshots_;
    int adapter_;
    std::int64_t clock_;

    std::vector<Snapshot> snapshots_;
    std::vector<std::string> trace_;
};

}  // namespace headless
