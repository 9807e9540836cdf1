#include "frontends/terminal/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace terminal {

namespace {

constexpr int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Shared with the signal handlers, so plain fixed storage only.
volatile std::sig_atomic_t gPendingSignal = 0;
volatile std::sig_atomic_t gTerminalTaken = 0;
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

extern "C" void onSignal(int sig) {
    if (gPendingSignal == 0) {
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
        if (gPreviousActions[i].sa_handler != SIG_IGN) sigaction(kHandledSignals[i], &action, nullptr);
    }
    gPreviousTerminate = std::set_terminate(onTerminate);
}

void removeHandlers() {
    for (std::size_t i = 0; i < std::size(kHandledSignals); ++i)
        sigaction(kHandledSignals[i], &gPreviousActions[i], nullptr);
    std::set_terminate(gPreviousTerminate);
}

}  // namespace

int pendingSignal() { return gPendingSignal; }

TerminalSession::TerminalSession() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw std::runtime_error(
            "standard input and output must be a terminal (palmora-headless runs the program from a key script)");
    gHaveSavedModes = tcgetattr(STDIN_FILENO, &gSavedModes) == 0;

    // Before ncurses starts, so that it keeps these handlers instead of installing its own.
    installHandlers();

    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') {
        removeHandlers();
        throw std::runtime_error("the terminal type is not set (TERM is empty)");
    }
    // Checked first: newterm prints its own complaint and may exit on an unknown type.
    int status = 0;
    if (setupterm(type, STDOUT_FILENO, &status) != OK) {
        removeHandlers();
        throw std::runtime_error(std::string("the terminal type \"") + type + "\" is unknown here");
    }
    del_curterm(cur_term);

    SCREEN* screen = newterm(type, stdout, stdin);
    if (screen == nullptr) {
        removeHandlers();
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
}

TerminalSession::~TerminalSession() {
    close();
    removeHandlers();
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
