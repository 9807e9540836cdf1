#pragma once
// When pictures are sent and pauses end, so that each picture stays on screen for the
// length of the pause it was shown with. A pause begins once its picture has been
// sent, and hands back to the program a margin before its end: the program draws the
// next picture meanwhile, and that picture is held until the pause's end before it
// is sent. The margin is twice the most the program has needed between a pause and
// its next picture over the last few pauses, plus 2 ms: a busy machine may be slow. Pauses that follow one
// another are chained to absolute ends (each starts where the one before was meant to
// end), so small errors never add up over a long text; a picture far later than its
// time (the program did something slow) starts a new chain. Pure arithmetic on the
// times given: no clock is read here.
#include <array>
#include <chrono>

namespace terminal {

class PauseSchedule {
public:
    using Clock = std::chrono::steady_clock;

    // A picture that comes later than its time by more than this starts a new chain;
    // one less late is caught up by the pause that follows it (a busy machine).
    static constexpr Clock::duration kCatchUpLimit = std::chrono::milliseconds(100);
    // The margin never grows beyond this (a sixel picture may take a tenth of a second).
    static constexpr Clock::duration kMostMargin = std::chrono::milliseconds(250);

    // A picture was made ready at ready: when to send it (the end of the pause that
    // still runs, or ready itself).
    Clock::time_point sendAt(Clock::time_point ready);
    // The picture of a pause of ms milliseconds was sent at sent: when to hand back.
    Clock::time_point begin(Clock::time_point sent, unsigned ms);
    // The pause handed back at at.
    void ended(Clock::time_point at);
    // The program waited for a key: the next pause starts a chain of its own.
    void interrupt() { chained_ = false; }
    // A pause handed back and its end has not come by now.
    bool holding(Clock::time_point now) const { return chained_ && now < target_; }

    Clock::duration margin() const;

private:
    bool chained_ = false;
    bool measuring_ = false;       // the next sendAt is the program's first picture since a pause
    Clock::time_point target_{};   // when the last pause is meant to end
    Clock::time_point woke_{};
    std::array<Clock::duration, 8> work_{};   // the program's time from a pause to its next picture
    std::size_t nextWork_ = 0;
};

}  // namespace terminal
