/*
 * A platform host that replays scripted keys on a virtual millisecond clock. nowMs_ advances only
 * through pause, or when waitKey jumps to a timed key. Keys reach typed_ either once their time
 * has passed (typeDueKeys, called from peekKey and pause) or one at a time when waitKey blocks.
 * Each blocking wait and the finish take a snapshot. Every event goes into trace_ and, when a
 * trace file was named, is written and flushed at once. After the keys run out, exhausted_
 * silences the trace and makes waits end the program with status 3.
 */
#include "frontends/headless/scripted_host.h"

#include <cstdio>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "frontends/headless/snapshot_format.h"
#include "platform/program_exit.h"

namespace headless {

namespace {

std::string numbered(unsigned n) {
    char buffer[16];
    // Zero-padded to four digits, so 7 gives "0007"; numbers above 9999 simply get more digits.
    std::snprintf(buffer, sizeof buffer, "%04u", n);
    return buffer;
}

}  // namespace

ScriptedHost::ScriptedHost(std::vector<ScriptedKey> keys, const Options& options)
    : keys_(std::move(keys)),
      dumpDir_(options.dumpDir),
      traceName_(options.traceFile),
      keepSnapshots_(options.keepSnapshots),
      adapter_(options.adapter),
      clock_(options.clock) {
    if (dumpDir_) {
        std::error_code ec;
        std::filesystem::create_directories(*dumpDir_, ec);
        // The is_directory test catches an existing path that is not a directory; that message
        // carries no error text.
        if (ec || !std::filesystem::is_directory(*dumpDir_))
            throw RunnerError("cannot create dump directory " + dumpDir_->string() +
                                     (ec ? ": " + ec.message() : ""));
    }
    if (traceName_) {
        traceFile_.open(*traceName_, std::ios::out | std::ios::trunc | std::ios::binary);
        if (!traceFile_) throw RunnerError("cannot write trace file " + traceName_->string());
    }
}

void ScriptedHost::record(std::string line) {
    // Flushed per line so the file holds everything traced so far even if the run ends abruptly.
    if (traceFile_.is_open()) traceFile_ << line << '\n' << std::flush;
    trace_.push_back(std::move(line));
}

void ScriptedHost::typeDueKeys() {
    // Only due timed keys are moved, in script order; an untimed key stops the loop, and timed
    // keys behind it wait until waitKey takes it.
    while (next_ < keys_.size() && keys_[next_].atMs && *keys_[next_].atMs <= nowMs_)
        typed_.push_back(keys_[next_++].key);
}

void ScriptedHost::takeSnapshot(const platform::PcModel& model) {
    // The number advances even when nothing is written, so trace lines and dump files stay
    // numbered alike.
    const unsigned number = ++snapshotCount_;
    // Formatting the screen is most of a run's cost; skip it when nothing keeps it.
    if (!dumpDir_ && !keepSnapshots_) {
        record("snapshot " + numbered(number));
        return;
    }
    Snapshot shot;
    shot.timeMs = nowMs_;
    shot.text = snapshotText(model, nowMs_);
    if (dumpDir_) {
        const std::filesystem::path base = *dumpDir_ / numbered(number);
        std::filesystem::path textName = base;
        textName += ".txt";
        std::ofstream out(textName, std::ios::out | std::ios::trunc | std::ios::binary);
        out << shot.text;
        out.close();
        if (!out) throw RunnerError("cannot write " + textName.string());
        std::filesystem::path pngName = base;
        pngName += ".png";
        // A picture is written only while graphics mode is active.
        if (model.graphics.active) {
            writeSnapshotPng(model.graphics, pngName);
        } else {
            // A picture left by an earlier run under this number would belie this snapshot.
            std::error_code ignored;
            std::filesystem::remove(pngName, ignored);
        }
    }
    record("snapshot " + numbered(number));
    if (keepSnapshots_) {
        shot.model = model;
        snapshots_.push_back(std::move(shot));
    }
}

platform::BiosKey ScriptedHost::waitKey(const platform::PcModel& model) {
    // A wait after the keys ran out ends the program again, with no snapshot or trace line.
    if (exhausted_) throw platform::ProgramExit{3};
    takeSnapshot(model);
    if (typed_.empty()) {
        if (next_ >= keys_.size()) {
            exhausted_ = true;
            record("end keys-exhausted");
            throw platform::ProgramExit{3};
        }
        const ScriptedKey& key = keys_[next_++];
        // The clock jumps forward to a later key time but never goes back: at nowMs_ 500, a key at
        // 2000 sets it to 2000; an untimed key leaves it as it is.
        if (key.atMs && *key.atMs > nowMs_) nowMs_ = *key.atMs;
        typed_.push_back(key.key);
    }
    const platform::BiosKey key = typed_.front();
    typed_.pop_front();
    std::string line = "key ";
    char hex[8];
    // Traced as four uppercase hex digits, so the word 0x2C7A is written as "key 2C7A".
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(key));
    record(line + hex);
    return key;
}

std::optional<platform::BiosKey> ScriptedHost::peekKey(const platform::PcModel& /*model*/) {
    // Peeking neither advances time nor snapshots, so an untimed key is never visible here; only
    // waitKey delivers those.
    typeDueKeys();
    if (typed_.empty()) return std::nullopt;
    return typed_.front();
}

void ScriptedHost::pause(const platform::PcModel& /*model*/, unsigned ms) {
    if (exhausted_) return;
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
    // Saturating add: the clock stops at the largest value instead of wrapping.
    nowMs_ = limit - nowMs_ < ms ? limit : nowMs_ + ms;
    record("delay " + std::to_string(ms));
    typeDueKeys();
}

void ScriptedHost::bell() {
    if (!exhausted_) record("bell");
}

std::int64_t ScriptedHost::timeOfDay() {
    const auto seconds = static_cast<std::int64_t>(nowMs_ / 1000);
    std::int64_t result = 0;
    // Whole seconds are added to the start clock, so clock 100 at 2500 ms gives 102; an
    // overflowing sum is returned as the largest value.
    if (__builtin_add_overflow(clock_, seconds, &result)) return std::numeric_limits<std::int64_t>::max();
    return result;
}

int ScriptedHost::detectedAdapter() { return adapter_; }

void ScriptedHost::graphicsOn(int driver, int mode) {
    if (!exhausted_) record("graph on " + std::to_string(driver) + ' ' + std::to_string(mode));
}

void ScriptedHost::graphicsError(int code) {
    if (!exhausted_) record("graph error " + std::to_string(code));
}

void ScriptedHost::graphicsOff() {
    if (!exhausted_) record("graph off");
}

void ScriptedHost::finish(int code, const platform::PcModel& model) {
    if (!exhausted_) {
        takeSnapshot(model);
        record("exit " + std::to_string(code));
    }
    // Closing flushes the file; a write failure is thrown only after the final snapshot and exit
    // line were recorded.
    if (traceFile_.is_open()) {
        traceFile_.close();
        if (!traceFile_) throw RunnerError("cannot write trace file " + traceName_->string());
    }
}

}  // namespace headless
