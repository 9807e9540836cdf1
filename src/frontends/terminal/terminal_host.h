#pragma once
// The Host of the terminal frontend. It shows the model whenever the program waits,
// gives it the keys typed (keeping those typed during a pause, in order, for later
// reads), really sleeps in pauses (to absolute ends, see pause_schedule.h: a pause
// hands back a little early and the next picture is held until its end),
// rings the terminal bell, reads the real clock, and reports a VGA adapter. While it
// waits it blocks on the terminal and the session's wake descriptor together, so an
// idle program takes no CPU time. Keys typed while the terminal is too small for the
// screen are not passed on: the user cannot see what they would do; Esc or q there
// ends the program. Ctrl+L redraws the whole terminal. After a signal (see
// terminal_session.h) the next Host call ends the program with 128 + the signal.
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

#include "frontends/terminal/cell_painter.h"
#include "frontends/terminal/pixel_picture.h"
#include "frontends/terminal/pause_schedule.h"
#include "frontends/terminal/screen_view.h"
#include "frontends/terminal/terminal_session.h"
#include "platform/host.h"

namespace terminal {

class TerminalHost final : public platform::Host {
public:
    // pixels: the graphics screen as pixels (not owned), or nullptr for symbols.
    TerminalHost(const TerminalSession& session, SymbolSet symbols, PixelPicture* pixels);

    platform::BiosKey waitKey(const platform::PcModel& model) override;
    std::optional<platform::BiosKey> peekKey(const platform::PcModel& model) override;
    void pause(const platform::PcModel& model, unsigned ms) override;
    void bell() override;
    std::int64_t timeOfDay() override;
    int detectedAdapter() override { return 9; }

private:
    using Clock = PauseSchedule::Clock;

    // Blocks until input, a signal or the deadline (none: no deadline; the past: only
    // a look), then takes everything that came.
    void waitInput(const platform::PcModel& model, std::optional<Clock::time_point> deadline);
    void takeInput(const platform::PcModel& model);
    // Shows the model once the pause that still runs has ended.
    void present(const platform::PcModel& model);
    void redraw(const platform::PcModel& model);
    void endIfSignalled();

    CellPainter painter_;
    ScreenView view_{painter_};
    PauseSchedule schedule_;
    std::deque<platform::BiosKey> keys_;
};

}  // namespace terminal
