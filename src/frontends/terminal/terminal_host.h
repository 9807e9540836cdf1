#pragma once
// The Host of the terminal frontend. It shows the model whenever the program waits,
// gives it the keys typed (keeping those typed during a delay for later reads),
// really sleeps in delays, rings the terminal bell, reads the real clock, and
// reports a VGA adapter. Keys typed while the terminal is too small for the screen
// are not passed on: the user cannot see what they would do. After a signal (see
// terminal_session.h) the next Host call ends the program with 128 + the signal.
#include <cstdint>
#include <deque>
#include <optional>

#include "frontends/terminal/cell_painter.h"
#include "frontends/terminal/screen_view.h"
#include "frontends/terminal/terminal_session.h"
#include "platform/host.h"

namespace terminal {

class TerminalHost final : public platform::Host {
public:
    explicit TerminalHost(const TerminalSession& session);

    platform::BiosKey waitKey(const platform::PcModel& model) override;
    std::optional<platform::BiosKey> peekKey(const platform::PcModel& model) override;
    void pause(const platform::PcModel& model, unsigned ms) override;
    void bell() override;
    std::int64_t timeOfDay() override;
    int detectedAdapter() override { return 9; }

private:
    // Takes at most one input, waiting up to timeoutMs; false when none came.
    bool collect(const platform::PcModel& model, int timeoutMs);
    void endIfSignalled();

    CellPainter painter_;
    ScreenView view_{painter_};
    std::deque<platform::BiosKey> keys_;
};

}  // namespace terminal
