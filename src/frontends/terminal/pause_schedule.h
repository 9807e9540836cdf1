#pragma once
// When a pause of the program ends, so that what it shows stays on screen for the
// pause's length. A pause begins once its picture has been sent; the time the
// program then needs to draw and send the next picture is estimated from the pauses
// before, and the pause ends that much early, so the next picture appears on time.
// Pauses that follow one another are chained to absolute targets (each starts where
// the one before was meant to end), so small errors never add up over a long text;
// a picture that comes far too late (the program did something slow) starts a new
// chain. Pure arithmetic on the times given: no clock is read here.
#include <chrono>

namespace terminal {

class PauseSchedule {
public:
    using Clock = std::chrono::steady_clock;

    // A picture that comes later than its target by more than this starts a new chain.
    static constexpr Clock::duration kCatchUpLimit = std::chrono::milliseconds(20);
    // The most that a pause is ever shortened by.
    static constexpr Clock::duration kMostEstimate = std::chrono::milliseconds(50);

    // The picture for a pause of ms milliseconds was sent at sent: when to wake.
    Clock::time_point begin(Clock::time_point sent, unsigned ms);
    // The pause was woken at at.
    void ended(Clock::time_point at);
    // The program waited for a key since: the next pause starts a chain of its own.
    void interrupt() { chained_ = false; }

    Clock::duration estimate() const { return estimate_; }

private:
    bool chained_ = false;
    bool measured_ = false;
    Clock::time_point target_{};   // when the last pause's picture is meant to give way
    Clock::time_point woke_{};
    Clock::duration estimate_{};
};

}  // namespace terminal
