#include "frontends/terminal/terminal_session.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <sys/prctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace terminal {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH, SIGCONT};

// Shared with the signal handlers, so plain fixed storage only.
volatile std::sig_atomic_t gPendingSignal = 0;
volatile std::sig_atomic_t gTerminalTaken = 0;
volatile std::sig_atomic_t gResized = 0;
volatile std::sig_atomic_t gContinued = 0;
// The self-pipe: a handler writes a byte, so a wait on the read end wakes.
int gWakePipe[2] = {-1, -1};
struct termios gSavedModes;
bool gHaveSavedModes = false;
char gResetSequence[512];
std::size_t gResetLength = 0;
struct sigaction gPreviousActions[sizeof kHandledSignals / sizeof kHandledSignals[0]];
std::terminate_handler gPreviousTerminate = nullptr;

// Only async-signal-safe calls: the terminal's reset strings and its saved modes.
void restoreTerminalNow() {
    if (!gTerminalTaken) return;
    gTerminalTaken = 0;
    if (gResetLength > 0) {
        ssize_t ignored = write(STDOUT_FILENO, gResetSequence, gResetLength);
        (void)ignored;
    }
    if (gHaveSavedModes) tcsetattr(STDIN_FILENO, TCSANOW, &gSavedModes);
}

void wake() {
    if (gWakePipe[1] < 0) return;
    const int saved = errno;
    const char byte = 1;
    ssize_t ignored = write(gWakePipe[1], &byte, 1);   // a full pipe already wakes the reader
    (void)ignored;
    errno = saved;
}

bool isEnding(int sig) {
    for (int s : kEndingSignals)
        if (s == sig) return true;
    return false;
}

extern "C" void onSignal(int sig) {
    if (sig == SIGWINCH || sig == SIGCONT) {
        (sig == SIGWINCH ? gResized : gContinued) = 1;
        wake();
        return;
    }
    if (gPendingSignal == 0) {
        wake();
        gPendingSignal = sig;
        return;
    }
    restoreTerminalNow();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

[[noreturn]] void onTerminate() {
    restoreTerminalNow();
    std::abort();
}

void appendCapability(const char* name) {
    const char* s = tigetstr(const_cast<char*>(name));
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return;
    const std::size_t n = std::strlen(s);
    if (gResetLength + n > sizeof gResetSequence) return;
    std::memcpy(gResetSequence + gResetLength, s, n);
    gResetLength += n;
}

void installHandlers() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a waiting read returns so the flag is seen at once.
    action.sa_flags = 0;
    for (std::size_t i = 0; i < std::size(kHandledSignals); ++i) {
        sigaction(kHandledSignals[i], nullptr, &gPreviousActions[i]);
        // A signal ignored by whoever started us (nohup) stays ignored.
        if (gPreviousActions[i].sa_handler != SIG_IGN || !isEnding(kHandledSignals[i]))
            sigaction(kHandledSignals[i], &action, nullptr);
    }
    gPreviousTerminate = std::set_terminate(onTerminate);
}

void removeHandlers() {
    for (std::size_t i = 0; i < std::size(kHandledSignals); ++i)
        sigaction(kHandledSignals[i], &gPreviousActions[i], nullptr);
    std::set_terminate(gPreviousTerminate);
}

void openWakePipe() {
    if (gWakePipe[0] >= 0) return;
    if (pipe2(gWakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
}

void closeWakePipe() {
    for (int& fd : gWakePipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// Whether the terminal of this type can be driven: it must place the cursor.
bool placesCursor() {
    const char* cup = tigetstr(const_cast<char*>("cup"));
    return cup != nullptr && cup != reinterpret_cast<const char*>(-1);
}

}  // namespace

int pendingSignal() { return gPendingSignal; }

int wakeDescriptor() { return gWakePipe[0]; }

Wakeups takeWakeups() {
    char buffer[64];
    while (gWakePipe[0] >= 0 && read(gWakePipe[0], buffer, sizeof buffer) > 0) {
    }
    Wakeups w;
    w.resized = gResized != 0;
    w.continued = gContinued != 0;
    gResized = 0;
    gContinued = 0;
    return w;
}

TerminalSession::TerminalSession() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw std::runtime_error(
            "standard input and output must be a terminal (palmora-headless runs the program from a key script)");
    gHaveSavedModes = tcgetattr(STDIN_FILENO, &gSavedModes) == 0;

    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') throw std::runtime_error("the terminal type is not set (TERM is empty)");
    // Checked first: newterm prints its own complaint and may exit on an unknown type.
    int status = 0;
    if (setupterm(type, STDOUT_FILENO, &status) != OK)
        throw std::runtime_error(std::string("the terminal type \"") + type + "\" is unknown here");
    const bool usable = placesCursor();
    del_curterm(cur_term);
    if (!usable)
        throw std::runtime_error(std::string("a terminal of type \"") + type +
                                 "\" cannot place the cursor; Palmora needs one that can (such as xterm)");

    // Before ncurses starts, so that it keeps these handlers instead of installing its
    // own (its resize handler among them: resizes come through the wake pipe).
    openWakePipe();
    installHandlers();

    SCREEN* screen = newterm(type, stdout, stdin);
    if (screen == nullptr) {
        removeHandlers();
        closeWakePipe();
        throw std::runtime_error(std::string("cannot drive a terminal of type \"") + type + "\"");
    }
    screen_ = screen;
    open_ = true;
    unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

    set_escdelay(25);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    if (has_colors()) start_color();

    // Ctrl+S and Ctrl+Q are keys for the program, not flow control.
    struct termios modes;
    if (tcgetattr(STDIN_FILENO, &modes) == 0) {
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
        tcsetattr(STDIN_FILENO, TCSANOW, &modes);
        def_prog_mode();
    }

    gResetLength = 0;
    for (const char* cap : {"sgr0", "cnorm", "rmkx", "rmcup"}) appendCapability(cap);
    gTerminalTaken = 1;
    // Pauses end within a few microseconds of their deadline rather than the default 50.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

TerminalSession::~TerminalSession() {
    close();
    removeHandlers();
    closeWakePipe();
}

void TerminalSession::close() {
    if (!open_) return;
    open_ = false;
    gTerminalTaken = 0;
    endwin();
    delscreen(static_cast<SCREEN*>(screen_));
    screen_ = nullptr;
}

}  // namespace terminal
