/*
 * Keeps pauses chained to absolute ends. begin sets the end a pause is meant to reach and hands
 * back a margin early. ended records when the program woke. The next sendAt stores how long the
 * program took to make a picture after waking, in a ring of eight work times that margin reads,
 * and holds that picture until the end.
 */
#include "frontends/terminal/pause_schedule.h"

#include <algorithm>

namespace terminal {

PauseSchedule::Clock::duration PauseSchedule::margin() const {
    const Clock::duration most = *std::max_element(work_.begin(), work_.end());
    // For example, a longest recent work time of 10 ms gives 2·10 + 2 = 22 ms, and 250 ms is the
    // cap.
    return std::min(2 * most + std::chrono::milliseconds(2), kMostMargin);
}

PauseSchedule::Clock::time_point PauseSchedule::sendAt(Clock::time_point ready) {
    if (!chained_) return ready;
    if (measuring_) {
        measuring_ = false;
        work_[nextWork_] = std::clamp<Clock::duration>(ready - woke_, Clock::duration::zero(), kMostMargin);
        nextWork_ = (nextWork_ + 1) % work_.size();
    }
    return std::max(ready, target_);
}

PauseSchedule::Clock::time_point PauseSchedule::begin(Clock::time_point sent, unsigned ms) {
    // A chain continues only when the picture was sent less than kCatchUpLimit after the last
    // intended end; otherwise the pause is counted from sent.
    const Clock::time_point start = chained_ && sent <= target_ + kCatchUpLimit ? target_ : sent;
    chained_ = false;
    measuring_ = false;
    target_ = start + std::chrono::milliseconds(ms);
    return std::max(sent, target_ - margin());
}

void PauseSchedule::ended(Clock::time_point at) {
    woke_ = at;
    chained_ = true;
    measuring_ = true;
}

}  // namespace terminal
