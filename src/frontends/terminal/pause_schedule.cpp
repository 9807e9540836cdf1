#include "frontends/terminal/pause_schedule.h"

#include <algorithm>

namespace terminal {

PauseSchedule::Clock::time_point PauseSchedule::begin(Clock::time_point sent, unsigned ms) {
    Clock::time_point start = sent;
    if (chained_ && sent <= target_ + kCatchUpLimit) {
        start = target_;
        // The work between waking and this picture being sent, for the next pause.
        const Clock::duration work = std::clamp<Clock::duration>(sent - woke_, Clock::duration::zero(), kMostEstimate);
        estimate_ = measured_ ? (estimate_ + work) / 2 : work;
        measured_ = true;
    }
    chained_ = false;
    target_ = start + std::chrono::milliseconds(ms);
    return std::max(sent, target_ - estimate_);
}

void PauseSchedule::ended(Clock::time_point at) {
    woke_ = at;
    chained_ = true;
}

}  // namespace terminal
