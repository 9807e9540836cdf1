#pragma once
// The terminal while Palmora runs in it. Starting a session puts the terminal in the
// program's mode (ncursesw: alternate screen, no echo, keys unbuffered and decoded,
// Esc answered at once, colours on); closing it, or destroying it, gives the
// terminal back as it was.
//
// Signals: SIGINT (Ctrl+C), SIGTERM, SIGHUP and SIGQUIT only note their number while
// a session lives; the Host sees it at its next call and ends the program, after which
// the executable closes the session and raises the signal again. A second signal that
// arrives before the first was handled (a program that no longer waits) restores the
// terminal from the handler itself and ends the process. A std::terminate does too.
// Every handled signal, resizes (SIGWINCH) and a return from suspension (SIGCONT)
// included, makes the wake descriptor readable, so a wait on it and the terminal
// never misses one and never needs to look again on its own.
#include <stdexcept>

namespace terminal {

class TerminalSession {
public:
    // Throws std::runtime_error, with a message for the user, when standard input and
    // output are not a terminal, the terminal type is unknown, or the terminal cannot
    // place the cursor (TERM=dumb).
    TerminalSession();
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Gives the terminal back; later calls do nothing.
    void close();
    // The locale is UTF-8, so the terminal is sent Unicode.
    bool unicode() const { return unicode_; }

private:
    void* screen_ = nullptr;
    bool open_ = false;
    bool unicode_ = false;
};

// The first signal noted since the process started, 0 when none.
int pendingSignal();

// Readable while a signal has arrived that takeWakeups has not taken; -1 without a session.
int wakeDescriptor();

struct Wakeups {
    bool resized = false;     // the terminal changed size
    bool continued = false;   // the process was suspended and continued: the screen is lost
};
Wakeups takeWakeups();

}  // namespace terminal
