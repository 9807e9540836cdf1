/*
 * Implements the desktop host. handle() turns SDL events into key words in a bounded deque, and
 * waitKey, peekKey and pause each draw the model first, then read events until they have what they
 * need. waitEvents sleeps for the shortest of the pause's deadline, the next blink change and the
 * bell's end, handles every pending event, and redraws only when a blink phase flipped. A close is
 * only recorded by handle(); endIfClosed, called around each wait, turns it into the program's end
 * with code 0. holdUntilKey reuses the same loop after a failure.
 */
#include "frontends/window/window_host.h"

#include <algorithm>
#include <ctime>
#include <thread>

#include "frontends/picture/screen_picture.h"
#include "frontends/picture/text_cursor.h"
#include "platform/program_exit.h"

namespace window {

namespace {

// Keys typed ahead beyond this many are dropped with a bell, as the PC's buffer did.
constexpr std::size_t kTypeAhead = 256;

}  // namespace

// Text input is started at once so that SDL sends the SDL_TEXTINPUT events that characters come
// from.
WindowHost::WindowHost(WindowScreen& screen) : screen_(screen) { SDL_StartTextInput(); }

std::uint64_t WindowHost::elapsedMs() const {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count());
}

void WindowHost::endIfClosed() {
    if (closeRequested_) platform::endProgram(0);
}

void WindowHost::show(const platform::PcModel& model) {
    const std::uint64_t now = elapsedMs();
    // The phases drawn are kept so that refresh can tell when either one has flipped.
    shownCursorOn_ = picture::cursorBlinkOn(now);
    shownBlinkOn_ = picture::textBlinkOn(now);
    screen_.setTitle(ending_ ? "Palmora \u2014 ended: press a key to close" : windowTitle(model));
    screen_.show(model, shownCursorOn_, shownBlinkOn_);
}

void WindowHost::refresh(const platform::PcModel& model) {
    // The model does not change while the program waits; only the blink phases do.
    const std::uint64_t now = elapsedMs();
    // A still screen is thus not redrawn on every wakeup, only when the cursor or blinking text
    // would look different.
    if (picture::cursorBlinkOn(now) != shownCursorOn_ || picture::textBlinkOn(now) != shownBlinkOn_) show(model);
}

void WindowHost::handle(const SDL_Event& event) {
    std::vector<platform::PcKey> typed;
    switch (event.type) {
    case SDL_QUIT: closeRequested_ = true; return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
        // Exposure and resizing redraw the last picture; they need no model.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            screen_.redraw();
        return;
    case SDL_KEYDOWN:
        if (isFullScreenKey(event.key.keysym.sym)) {
            // Auto-repeats of a held F11 are ignored, so holding it toggles full screen once.
            if (event.key.repeat == 0) screen_.toggleFullScreen();
            return;
        }
        if (auto key = reader_.keyDown(event.key.keysym.sym, event.key.keysym.mod)) typed.push_back(*key);
        break;
    case SDL_TEXTINPUT: typed = reader_.text(event.text.text); break;
    default: return;
    }
    for (const platform::PcKey& key : typed) {
        // A key beyond 256 waiting rings the bell and is dropped, while the keys already queued
        // keep their order.
        if (keys_.size() >= kTypeAhead) {
            bell_.ring();
            continue;
        }
        keys_.push_back(key.word());
    }
}

void WindowHost::waitEvents(const platform::PcModel& model, std::optional<Clock::time_point> deadline) {
    // The longest sleep: until the deadline (whole milliseconds), the next blink phase
    // of an animated picture, or the end of a bell tone.
    std::optional<std::int64_t> timeoutMs;
    // timeoutMs stays empty only when nothing bounds the sleep, and shorten keeps the smallest
    // bound. With a deadline in 40 ms, a blink in 120 ms and a bell in 90 ms, the sleep is 40 ms.
    const auto shorten = [&](std::int64_t ms) { timeoutMs = timeoutMs ? std::min(*timeoutMs, ms) : ms; };
    if (deadline)
        shorten(std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()).count());
    if (picture::animated(model)) shorten(static_cast<std::int64_t>(picture::msUntilBlinkChange(elapsedMs())));
    if (const auto bellMs = bell_.settle()) shorten(*bellMs);

    SDL_Event event;
    bool got = false;
    // With no bound the wait is for the next event, and with 1 ms or more it is SDL's timed wait
    // capped to fit an int. Under a millisecond, only a deadline is slept out; a blink or bell due
    // now is not waited for.
    if (!timeoutMs) {
        got = SDL_WaitEvent(&event) == 1;
    } else if (*timeoutMs >= 1) {
        got = SDL_WaitEventTimeout(&event, static_cast<int>(std::min<std::int64_t>(*timeoutMs, 1 << 30))) == 1;
    } else if (deadline) {
        // Under a millisecond left: the system's sleep is finer than SDL's.
        std::this_thread::sleep_until(*deadline);
    }
    // The event that ended the wait is handled first, then every queued one, so a burst of keys is
    // taken in order in one pass.
    if (got) handle(event);
    while (SDL_PollEvent(&event) == 1) handle(event);
    refresh(model);
}

platform::BiosKey WindowHost::waitKey(const platform::PcModel& model) {
    endIfClosed();
    show(model);
    // Each round checks for a close, so closing the window ends a program blocked here.
    while (keys_.empty()) {
        waitEvents(model, std::nullopt);
        endIfClosed();
    }
    const platform::BiosKey key = keys_.front();
    keys_.pop_front();
    return key;
}

std::optional<platform::BiosKey> WindowHost::peekKey(const platform::PcModel& model) {
    endIfClosed();
    // peekKey never sleeps; it takes whatever events are pending and leaves the key in the queue.
    show(model);
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) handle(event);
    endIfClosed();
    if (keys_.empty()) return std::nullopt;
    return keys_.front();
}

void WindowHost::pause(const platform::PcModel& model, unsigned ms) {
    // The deadline is fixed before drawing, so drawing time counts toward the pause and wakeups
    // for keys or blinks do not lengthen it. Keys typed meanwhile stay queued.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms);
    endIfClosed();
    show(model);
    while (Clock::now() < deadline) {
        waitEvents(model, deadline);
        endIfClosed();
    }
}

void WindowHost::bell() { bell_.ring(); }

// Whole seconds from std::time.
std::int64_t WindowHost::timeOfDay() { return static_cast<std::int64_t>(std::time(nullptr)); }

void WindowHost::holdUntilKey(const platform::PcModel& model) {
    // A copy with graphics off shows the text screen, where the reason was left, without changing
    // the caller's model.
    platform::PcModel text = model;
    text.graphics.active = false;
    // Keys typed before the failure are cleared, so only a new press or a close ends the hold.
    keys_.clear();
    ending_ = true;
    show(text);
    while (keys_.empty() && !closeRequested_) waitEvents(text, std::nullopt);
}

}  // namespace window
