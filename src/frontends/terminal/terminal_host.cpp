#include "frontends/terminal/terminal_host.h"

#include <curses.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "frontends/terminal/key_input.h"
#include "platform/program_exit.h"

namespace terminal {

namespace {

// Longest wait for input between looks at the signal flag.
constexpr int kPollMs = 100;
// Keys typed ahead beyond this many are dropped with a bell, as the PC's buffer did.
constexpr std::size_t kTypeAhead = 256;

}  // namespace

TerminalHost::TerminalHost(const TerminalSession& session) { painter_.setup(session.unicode()); }

void TerminalHost::endIfSignalled() {
    if (const int sig = pendingSignal()) platform::endProgram(128 + sig);
}

bool TerminalHost::collect(const platform::PcModel& model, int timeoutMs) {
    const KeyEvent event = readKeyEvent(timeoutMs);
    switch (event.kind) {
    case KeyEvent::Kind::Nothing: return false;
    case KeyEvent::Kind::Resize:
        view_.invalidate();
        view_.show(model);
        return true;
    case KeyEvent::Kind::Key:
        if (view_.showingNotice()) return true;
        if (keys_.size() >= kTypeAhead) {
            beep();
            return true;
        }
        keys_.push_back(event.key);
        return true;
    }
    return false;
}

platform::BiosKey TerminalHost::waitKey(const platform::PcModel& model) {
    endIfSignalled();
    view_.show(model);
    while (keys_.empty()) {
        collect(model, kPollMs);
        endIfSignalled();
    }
    const platform::BiosKey key = keys_.front();
    keys_.pop_front();
    return key;
}

std::optional<platform::BiosKey> TerminalHost::peekKey(const platform::PcModel& model) {
    endIfSignalled();
    view_.show(model);
    while (collect(model, 0)) {
    }
    endIfSignalled();
    if (keys_.empty()) return std::nullopt;
    return keys_.front();
}

void TerminalHost::pause(const platform::PcModel& model, unsigned ms) {
    using Clock = std::chrono::steady_clock;
    endIfSignalled();
    view_.show(model);
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) break;
        collect(model, static_cast<int>(std::min<long long>(left, kPollMs)));
        endIfSignalled();
    }
}

void TerminalHost::bell() { beep(); }

std::int64_t TerminalHost::timeOfDay() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace terminal
