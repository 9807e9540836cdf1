/*
 * Drives a private tmux server for terminal tests. The constructor writes a config into the
 * TempDir, starts one detached session whose pane runs bash with the prompt "ready>", waits for
 * that prompt and records the server's pid. Every other call goes through tmux(), which shells out
 * with this server's socket. Screen checks poll capture-pane until the test passes or kPatience
 * runs out, and the destructor kills the server and waits for it to end.
 */
#include "support/tmux_terminal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/terminal_capture.h"

namespace test_support {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Reads /proc/<pid>/stat, where the state letter follows ") " after the command name; "123 (bash)
// S 1" gives 'S'. The last ')' is searched for because a name may itself hold parentheses or
// spaces.
char processState(pid_t pid) {
    // A pid of zero or below is treated as no process.
    if (pid <= 0) return 0;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return 0;
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() ? line[close + 2] : 0;
}

// Each ' becomes '\'' (close, escaped quote, reopen), so "it's" gives 'it'\''s'.
std::string shellQuote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

bool processRunning(pid_t pid) {
    const char state = processState(pid);
    // A zombie ('Z') has ended, even though its /proc entry is still there.
    return state != 0 && state != 'Z';
}

// The socket lives in the test's own directory, so this server is the only one it can reach.
TmuxTerminal::TmuxTerminal(int columns, int rows) : socket_((dir() / "tmux.socket").string()) {
    std::ofstream(dir() / "tmux.conf") << "set -g default-terminal tmux-256color\n"
                                         "set -g status off\n"
                                         "set -g history-limit 100\n";
    // -x and -y set the pane size, -c sets the start directory and -e the locale; without rc
    // files, the prompt is exactly the PS1 given here.
    tmux("-f " + shellQuote((dir() / "tmux.conf").string()) + " new-session -d -s t -x " + std::to_string(columns) +
         " -y " + std::to_string(rows) + " -c " + shellQuote(dir().string()) +
         " -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 " + shellQuote("env PS1='ready> ' bash --norc --noprofile"));
    // Keys sent before the shell is ready could be lost, so nothing else happens until the prompt
    // shows.
    waitFor("ready>");
    // If display-message fails, atol yields 0, and processRunning(0) is false, so the destructor
    // then neither waits nor kills.
    server_ = static_cast<pid_t>(std::atol(tmux("display-message -p '#{pid}'").c_str()));
}

TmuxTerminal::~TmuxTerminal() {
    tmux("kill-server");
    // The server is ours: make sure it is gone (its socket goes with the directory).
    for (int i = 0; i < 50 && processRunning(server_); ++i) std::this_thread::sleep_for(20ms);
    if (processRunning(server_)) ::kill(server_, SIGKILL);
}

std::string TmuxTerminal::tmux(const std::string& args) const {
    // With 2>&1, tmux's errors come back in the returned text as well.
    return commandOutput("tmux -u -S " + shellQuote(socket_) + " " + args + " 2>&1");
}

void TmuxTerminal::keys(const std::string& names) const { tmux("send-keys -t t " + names); }

// With -l the text is sent as it stands, so a word such as "Enter" is typed letter by letter
// rather than read as a key name.
void TmuxTerminal::type(const std::string& text) const { tmux("send-keys -t t -l " + shellQuote(text)); }

void TmuxTerminal::line(const std::string& command) const {
    type(command);
    keys("Enter");
}

void TmuxTerminal::resize(int columns, int rows) const {
    tmux("resize-window -t t -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::string TmuxTerminal::screen(bool attributes) const {
    return tmux(std::string("capture-pane -p -t t") + (attributes ? " -e" : ""));
}

std::vector<std::string> TmuxTerminal::lines() const {
    std::vector<std::string> out;
    std::istringstream in(screen());
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Polls every 50 ms; s keeps the last screen read so the failure message can show it.
bool TmuxTerminal::waitUntil(const std::function<bool(const std::string&)>& test, const std::string& what) const {
    const auto end = std::chrono::steady_clock::now() + kPatience;
    std::string s;
    while (std::chrono::steady_clock::now() < end) {
        s = screen();
        if (test(s)) return true;
        std::this_thread::sleep_for(50ms);
    }
    ADD_FAILURE() << "never saw " << what << "; the screen:\n" << s;
    return false;
}

bool TmuxTerminal::waitFor(const std::string& text) const {
    return waitUntil([&](const std::string& s) { return s.find(text) != std::string::npos; }, "\"" + text + "\"");
}

bool TmuxTerminal::waitGone(const std::string& text) const {
    return waitUntil([&](const std::string& s) { return s.find(text) == std::string::npos; },
                     "\"" + text + "\" go away");
}

// The first /proc entry whose parent pid equals the pane's shell is taken; entries without a
// readable stat fail the extraction and are skipped.
pid_t TmuxTerminal::foregroundChild() const {
    const pid_t shell = static_cast<pid_t>(std::stol(tmux("display-message -p -t t '#{pane_pid}'")));
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state;
        long parent = 0;
        if (stat >> pid >> name >> state >> parent && parent == shell) return std::stoi(pid);
    }
    return 0;
}

}  // namespace test_support
