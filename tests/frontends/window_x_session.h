#pragma once
// What the window's end-to-end tests need around palmora-window: an X server of their
// own (Xvfb on a display it picks itself), the executable run as a process with its
// exit status, keys sent with xdotool, the window's pixels read back with Xlib, and the
// window manager's close request sent as a window manager sends it.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace window_test {

// An Xvfb server, stopped with the object. ok() is false (and why() says why) when it
// could not be started.
class XServer {
public:
    XServer(int width, int height);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool ok() const { return !display_.empty(); }
    const std::string& why() const { return why_; }
    const std::string& display() const { return display_; }   // ":N"

private:
    pid_t pid_ = -1;
    std::string display_, why_;
};

// A process started in a directory with extra environment (a value of "" removes the
// variable), standard output and error going to files there.
class Process {
public:
    Process(const std::vector<std::string>& argv, const std::filesystem::path& dir,
            const std::map<std::string, std::string>& env);
    ~Process();   // kills the process if it still runs
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The exit status once it ended within the time, else nothing (-1 for a signal).
    std::optional<int> wait(std::chrono::milliseconds limit);
    bool running();
    std::string errors() const;   // what it wrote to standard error

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::filesystem::path errFile_;
};

// A program's output, run to its end (for xdotool).
std::string runTool(const std::vector<std::string>& argv, const std::string& display, int* status = nullptr);

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;   // width * height * 3
    bool operator==(const Pixels&) const = default;
};

// An X connection for looking at and closing windows.
class XConnection {
public:
    explicit XConnection(const std::string& display);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    // The window of the given WM_CLASS, waiting up to the limit; 0 when none came.
    unsigned long findWindow(const std::string& className, std::chrono::milliseconds limit);
    std::string title(unsigned long window);
    Pixels capture(unsigned long window);
    // WM_DELETE_WINDOW, as a window manager asks a window to close.
    void requestClose(unsigned long window);
    void resize(unsigned long window, int width, int height);

private:
    void* display_ = nullptr;
};

}  // namespace window_test
