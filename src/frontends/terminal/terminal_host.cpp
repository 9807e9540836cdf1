/*
 * Carries out the terminal Host's calls. Each one first checks for a pending signal, then shows or
 * holds the picture as the pause schedule says, and blocks in ppoll on the terminal and the wake
 * descriptor. Every wake-up takes resizes, continues and all pending key events before returning;
 * keys queue in keys_, and waitKey and peekKey read from its front.
 */
#include "frontends/terminal/terminal_host.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

#include "frontends/terminal/key_input.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"

namespace terminal {

namespace {

// Keys typed ahead beyond this many are dropped with a bell, as the PC's buffer did.
constexpr std::size_t kTypeAhead = 256;

// A deadline already past gives a zero timeout, so ppoll only looks. With 1.5 s left the result is
// {1, 500000000}.
timespec untilDeadline(std::chrono::steady_clock::duration left) {
    if (left < std::chrono::steady_clock::duration::zero()) left = {};
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    return timespec{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

bool quitsNotice(platform::BiosKey key) {
    const int ch = key & 0xFF;
    return ch == 27 || ch == 'q' || ch == 'Q';
}

}  // namespace

TerminalHost::TerminalHost(const TerminalSession& session, SymbolSet symbols, PixelPicture* pixels) {
    painter_.setup(session.unicode());
    view_.useSymbols(symbols);
    view_.usePixels(pixels);
}

void TerminalHost::endIfSignalled() {
    // A pending SIGINT (2), for example, ends the program with 130.
    if (const int sig = pendingSignal()) platform::endProgram(128 + sig);
}

void TerminalHost::redraw(const platform::PcModel& model) {
    view_.invalidate();
    view_.show(model);
}

void TerminalHost::takeInput(const platform::PcModel& model) {
    // Reads until nothing is left, so one wake-up takes every key and resize that came together.
    for (;;) {
        const KeyEvent event = readKeyEvent();
        switch (event.kind) {
        case KeyEvent::Kind::Nothing: return;
        case KeyEvent::Kind::Ignored: break;
        case KeyEvent::Kind::Resize:
        case KeyEvent::Kind::Redraw: redraw(model); break;
        case KeyEvent::Kind::Key:
            if (view_.showingNotice()) {
                if (quitsNotice(event.key)) platform::endProgram(0);
                break;
            }
            if (keys_.size() >= kTypeAhead) {
                beep();
                break;
            }
            keys_.push_back(event.key);
            break;
        }
    }
}

void TerminalHost::waitInput(const platform::PcModel& model, std::optional<Clock::time_point> deadline) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeDescriptor(), POLLIN, 0}};
    timespec limit{};
    if (deadline) limit = untilDeadline(*deadline - Clock::now());
    // EINTR is expected here, because the signal is dealt with just after by endIfSignalled; any
    // other failure ends the program.
    const int ready = ppoll(fds, 2, deadline ? &limit : nullptr, nullptr);
    if (ready < 0 && errno != EINTR) platform::endProgram(1);
    endIfSignalled();

    const Wakeups w = takeWakeups();
    if (w.resized) {
        winsize size{};
        // ncurses is given the terminal's real size before the redraw, so the view lays itself out
        // for it.
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
            resize_term(size.ws_row, size.ws_col);
    }
    if (w.resized || w.continued) redraw(model);
    // While bytes are still readable, the hang-up waits, so those bytes are taken first.
    if (ready > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) && !(fds[0].revents & POLLIN))
        platform::endProgram(128 + SIGHUP);   // the terminal is gone
    takeInput(model);
}

void TerminalHost::present(const platform::PcModel& model) {
    view_.prepare(model);
    // The slow preparing happens before the wait, and keys typed during the wait are still taken.
    const Clock::time_point at = schedule_.sendAt(Clock::now());
    while (Clock::now() < at) waitInput(model, at);
    view_.send();
}

platform::BiosKey TerminalHost::waitKey(const platform::PcModel& model) {
    endIfSignalled();
    present(model);
    schedule_.interrupt();
    // Keys already typed are taken without blocking.
    takeInput(model);
    while (keys_.empty()) waitInput(model, std::nullopt);
    const platform::BiosKey key = keys_.front();
    keys_.pop_front();
    return key;
}

std::optional<platform::BiosKey> TerminalHost::peekKey(const platform::PcModel& model) {
    endIfSignalled();
    // A look for a key never waits: while a pause still runs its picture stays.
    if (!schedule_.holding(Clock::now())) view_.show(model);
    waitInput(model, Clock::now());
    if (keys_.empty()) return std::nullopt;
    return keys_.front();
}

void TerminalHost::pause(const platform::PcModel& model, unsigned ms) {
    endIfSignalled();
    present(model);
    // The pause begins once the terminal has the picture.
    tcdrain(STDOUT_FILENO);
    const Clock::time_point deadline = schedule_.begin(Clock::now(), ms);
    Clock::time_point now;
    while ((now = Clock::now()) < deadline) waitInput(model, deadline);
    // The schedule gets the real end, which can lie past the deadline.
    schedule_.ended(now);
}

void TerminalHost::bell() { beep(); }

std::int64_t TerminalHost::timeOfDay() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace terminal
