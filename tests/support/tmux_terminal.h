#pragma once
// A real terminal for the tests: one private tmux server with one pane running an
// interactive shell in a fresh temporary directory, keys sent with send-keys and the
// screen read back with capture-pane. The directory also holds the server's socket, so
// that no other test run on the machine, now or earlier, can have a server there.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace test_support {

// The text quoted for the shell, whatever it holds.
std::string shellQuote(const std::string& text);

// How long a screen or a state that must come is waited for: enough for a busy
// machine; one that comes ends the wait at once.
inline constexpr std::chrono::seconds kPatience{30};

// The state letter of a process (R running, S sleeping, Z ended, waiting for its
// parent...), or 0 when there is no such process.
char processState(pid_t pid);

// The process exists and has not ended.
bool processRunning(pid_t pid);

class TmuxTerminal {
public:
    // A pane of columns x rows in a UTF-8 locale, its shell at the prompt "ready>".
    TmuxTerminal(int columns, int rows);
    ~TmuxTerminal();
    TmuxTerminal(const TmuxTerminal&) = delete;
    TmuxTerminal& operator=(const TmuxTerminal&) = delete;

    // The temporary directory the shell starts in.
    const std::filesystem::path& dir() const { return dir_.path(); }

    // Runs tmux on this server; its output and errors.
    std::string tmux(const std::string& args) const;
    // Keys by tmux's names ("Escape", "C-c", "Space"...), several separated by spaces.
    void keys(const std::string& names) const;
    // The text typed as it stands.
    void type(const std::string& text) const;
    // The text typed, then Enter.
    void line(const std::string& command) const;
    void resize(int columns, int rows) const;

    // The pane's text; with attributes, its SGR escape sequences too.
    std::string screen(bool attributes = false) const;
    std::vector<std::string> lines() const;

    // Waits for the screen to pass the test: long enough for a busy machine; a screen
    // that comes ends the wait at once. False, and a test failure that shows the
    // screen, when it never does.
    bool waitUntil(const std::function<bool(const std::string&)>& test, const std::string& what) const;
    bool waitFor(const std::string& text) const;
    bool waitGone(const std::string& text) const;

    // The process the pane's shell runs in the foreground; 0 when there is none.
    pid_t foregroundChild() const;

private:
    TempDir dir_;
    std::string socket_;
    pid_t server_ = 0;
};

}  // namespace test_support
