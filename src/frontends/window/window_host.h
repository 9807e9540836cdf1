#pragma once
// The Host of the desktop window. It shows the model whenever the program waits, gives
// it the keys typed (keeping those typed during a pause, in order, for later reads),
// sleeps in pauses to an absolute deadline, sounds the bell, reads the real clock and
// reports a VGA adapter. While waiting the process sleeps in SDL's event wait: it
// wakes for events, for the next blink of the cursor or of blinking characters when
// the screen has any, for the end of a bell tone, and for the pause's deadline (the
// last part of which, under a millisecond, is slept with the system's clock so the
// pause ends within a millisecond). Closing the window ends the program with code 0
// at its next wait; F11 toggles full screen.
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

#include "frontends/window/bell_tone.h"
#include "frontends/window/key_mapping.h"
#include "frontends/window/window_screen.h"
#include "platform/host.h"

namespace window {

class WindowHost final : public platform::Host {
public:
    explicit WindowHost(WindowScreen& screen);

    platform::BiosKey waitKey(const platform::PcModel& model) override;
    std::optional<platform::BiosKey> peekKey(const platform::PcModel& model) override;
    void pause(const platform::PcModel& model, unsigned ms) override;
    void bell() override;
    std::int64_t timeOfDay() override;
    int detectedAdapter() override { return 9; }

    // After a failure: shows the text screen (where the program left its reason) until
    // a key is pressed or the window is closed.
    void holdUntilKey(const platform::PcModel& model);
    // The user closed the window (the program then ended with code 0).
    bool closed() const { return closeRequested_; }

private:
    using Clock = std::chrono::steady_clock;

    void show(const platform::PcModel& model);
    void refresh(const platform::PcModel& model);
    void waitEvents(const platform::PcModel& model, std::optional<Clock::time_point> deadline);
    void handle(const SDL_Event& event);
    void endIfClosed();
    std::uint64_t elapsedMs() const;

    WindowScreen& screen_;
    KeyReader reader_;
    BellTone bell_;
    std::deque<platform::BiosKey> keys_;
    Clock::time_point start_ = Clock::now();
    bool shownCursorOn_ = true, shownBlinkOn_ = true;
    bool closeRequested_ = false;
    bool ending_ = false;   // holding the screen after a failure
};

}  // namespace window
