/*
 * Starts child processes with fork and execvpe, each with its own working directory, output files,
 * environment and an optional descriptor handed on as descriptor 3, and each killed if the test
 * process dies. XServer uses this to run Xvfb and reads the display number Xvfb writes on a pipe.
 * Process wraps a long-running child whose exit status is polled and then kept. runTool runs a
 * short command to its end and collects its standard output. XConnection talks Xlib to a display
 * to find a window by WM_CLASS, read its title and pixels, resize it and ask it to close.
 */
#include "frontends/window_x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace window_test {

namespace {

using namespace std::chrono_literals;

// Keeps each inherited entry whose name is not in changes, then appends the non-empty changes. So
// {"DISPLAY": ":5"} replaces DISPLAY and {"DISPLAY": ""} only removes it.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (changes.count(name) == 0) env.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty()) env.push_back(name + "=" + value);
    return env;
}

// The pointers point into the strings' buffers, so the strings must live and stay unchanged while
// the result is used; the trailing nullptr ends the array for exec.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// How a child starts: its directory, files for standard output and error (or
// /dev/null), and a descriptor of ours it gets as descriptor 3.
struct Start {
    std::string dir;
    std::string out = "/dev/null", err = "/dev/null";
    int outFd = -1;      // instead of out
    int passFd = -1;     // becomes descriptor 3
};

// Starts argv (looked up in PATH). The child is killed when the test process dies, so
// no server or window outlives a crashed test. -1 when it cannot be started.
pid_t spawn(std::vector<std::string> argv, std::vector<std::string> env, const Start& how) {
    auto args = pointers(argv);
    auto envp = pointers(env);
    // Taken before fork so the child can compare its parent with it.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // If the parent died between fork and prctl, the death signal would never come; the getppid
    // check catches that case.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    if (!how.dir.empty() && chdir(how.dir.c_str()) != 0) _exit(127);
    // With outFd (runTool's pipe end) the output goes there; otherwise the named file is created
    // or truncated.
    const int out = how.outFd >= 0 ? how.outFd : open(how.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(how.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = open("/dev/null", O_RDONLY);
    // Every failure in the child exits with 127, the same status as a failed exec, so the parent
    // only ever sees an exit status.
    if (out < 0 || err < 0 || in < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    if (how.passFd >= 0 && dup2(how.passFd, 3) < 0) _exit(127);
    // Closes everything above 2, or above 3 when a descriptor was passed, so no other pipe end or
    // file of the test stays open in the child.
    close_range(how.passFd >= 0 ? 4 : 3, ~0U, 0);
    execvpe(args[0], args.data(), envp.data());
    _exit(127);
}

// Sends SIGTERM, then checks up to 100 times at 20 ms intervals (about 2 s) before SIGKILL and a
// blocking waitpid, which also reaps the child. A pid of -1 from a failed spawn is ignored.
void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(20ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The header keeps the display as void* so it needs no Xlib include; this casts it back.
Display* dpy(void* d) { return static_cast<Display*>(d); }

// Xlib's own handler ends the process on any error; a failed request here only makes
// its result empty.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

XServer::XServer(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) {
        why_ = "no pipe for Xvfb's display number";
        return;
    }
    // Xvfb picks a free display and writes its number to the descriptor we give it once
    // it takes connections. Auto-repeat is off: on a busy machine xdotool's key release
    // can come later than the repeat delay, and the server would type the key again.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    Start how;
    // Matches "-displayfd 3" in Xvfb's arguments.
    how.passFd = fds[1];
    pid_ = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-r"}, environmentWith({}),
                 how);
    // The parent's write end is closed at once, so a read returns 0 (ending the loop) if Xvfb dies
    // without writing.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        why_ = "cannot start a process for Xvfb";
        return;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // Polls in 200 ms steps, so the 20 s deadline is checked even when nothing arrives, and stops
    // at the first newline.
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < until && number.find('\n') == std::string::npos) {
        if (poll(&p, 1, 200) <= 0) continue;
        char buf[16];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        stop(pid_);
        pid_ = -1;
        why_ = "Xvfb did not start a display (is it installed?)";
        return;
    }
    // For example "5\n" gives ":5"; on every failure above display_ stays empty and ok() is false.
    display_ = ":" + number.substr(0, number.find('\n'));
}

XServer::~XServer() { stop(pid_); }

Process::Process(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                 const std::map<std::string, std::string>& env)
    : errFile_(dir / "stderr.txt") {
    Start how;
    how.dir = dir.string();
    how.out = (dir / "stdout.txt").string();
    how.err = errFile_.string();
    // The GL drivers that a real display brings are loaded and unloaded at run time and
    // leave blocks that the leak check cannot tell from a leak (no module to name), which
    // would turn the exit status into the check's own. palmora-window's code is leak
    // checked in window_test, on SDL's dummy drivers.
    std::map<std::string, std::string> withEnv = env;
    const char* asan = std::getenv("ASAN_OPTIONS");
    // emplace keeps a caller's own ASAN_OPTIONS. Otherwise the inherited value is extended, e.g.
    // "halt_on_error=1" becomes "halt_on_error=1:detect_leaks=0", or "" becomes ":detect_leaks=0".
    withEnv.emplace("ASAN_OPTIONS", std::string(asan ? asan : "") + ":detect_leaks=0");
    pid_ = spawn(argv, environmentWith(withEnv), how);
}

// Once status_ is set the child has been reaped and its pid may belong to another process, so it
// is not signalled.
Process::~Process() {
    if (!status_) stop(pid_);
}

// The first successful waitpid reaps the child, so its status is kept and later calls return it at
// once. A child ended by a signal gives -1, and a zero limit still checks once.
std::optional<int> Process::wait(std::chrono::milliseconds limit) {
    if (status_ || pid_ < 0) return status_;
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int raw = 0;
        if (waitpid(pid_, &raw, WNOHANG) == pid_) {
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            return status_;
        }
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(20ms);
    }
}

// With a zero limit this is one non-blocking check; it also records the status if the child has
// ended.
bool Process::running() { return pid_ >= 0 && !wait(0ms); }

// Empty when the process wrote nothing or the file is missing.
std::string Process::errors() const {
    std::ifstream in(errFile_);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Reads to end of file before waitpid, so the child never blocks on a full pipe. The end of file
// comes once the child, the last writer after the close below, exits. If the pipe fails, "" is
// returned and *status is untouched.
std::string runTool(const std::vector<std::string>& argv, const std::string& display, int* status) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    Start how;
    how.outFd = fds[1];
    const pid_t pid = spawn(argv, environmentWith({{"DISPLAY", display}}), how);
    close(fds[1]);
    std::string out;
    char buf[256];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int raw = 0;
    if (pid > 0) waitpid(pid, &raw, 0);
    // -1 when the spawn failed or the child ended by a signal.
    if (status != nullptr) *status = pid > 0 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

// The handler is process-wide, so any failed request anywhere in the test process is ignored; a
// display that cannot be opened leaves display_ null.
XConnection::XConnection(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    XSetErrorHandler(ignoreXError);
}

XConnection::~XConnection() {
    if (display_ != nullptr) XCloseDisplay(dpy(display_));
}

// Looks only at the root's direct children and accepts one only when viewable. It retries every 50
// ms, and the do-while checks once even with a zero limit.
unsigned long XConnection::findWindow(const std::string& className, std::chrono::milliseconds limit) {
    if (display_ == nullptr) return 0;
    const auto until = std::chrono::steady_clock::now() + limit;
    do {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        unsigned long found = 0;
        if (XQueryTree(dpy(display_), DefaultRootWindow(dpy(display_)), &root, &parent, &children, &count) != 0) {
            for (unsigned i = 0; i < count && found == 0; ++i) {
                XClassHint hint{};
                XWindowAttributes attrs{};
                if (XGetClassHint(dpy(display_), children[i], &hint) != 0) {
                    if (hint.res_class != nullptr && className == hint.res_class &&
                        XGetWindowAttributes(dpy(display_), children[i], &attrs) != 0 && attrs.map_state == IsViewable)
                        found = children[i];
                    XFree(hint.res_name);
                    XFree(hint.res_class);
                }
            }
            XFree(children);
        }
        if (found != 0) return found;
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < until);
    return 0;
}

std::string XConnection::title(unsigned long window) {
    Atom utf8 = XInternAtom(dpy(display_), "UTF8_STRING", False);
    Atom name = XInternAtom(dpy(display_), "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    std::string out;
    // Reads up to 1024 longs of _NET_WM_NAME as UTF8_STRING; with 8-bit items, items is the byte
    // count. The result is empty when the property is missing.
    if (XGetWindowProperty(dpy(display_), window, name, 0, 1024, False, utf8, &type, &format, &items, &after, &data) ==
            Success &&
        data != nullptr) {
        out.assign(reinterpret_cast<char*>(data), items);
        XFree(data);
    }
    return out;
}

Pixels XConnection::capture(unsigned long window) {
    Pixels out;
    XWindowAttributes attrs{};
    if (XGetWindowAttributes(dpy(display_), window, &attrs) == 0) return out;
    XImage* image = XGetImage(dpy(display_), window, 0, 0, static_cast<unsigned>(attrs.width),
                              static_cast<unsigned>(attrs.height), AllPlanes, ZPixmap);
    if (image == nullptr) return out;
    out.width = attrs.width;
    out.height = attrs.height;
    out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * 3);
    // Counts a mask's trailing zero bits, e.g. 0xFF0000 gives 16, so (p & mask) >> 16 is that
    // channel's value.
    const auto shiftOf = [](unsigned long mask) {
        int s = 0;
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++s;
        }
        return s;
    };
    const int rs = shiftOf(image->red_mask), gs = shiftOf(image->green_mask), bs = shiftOf(image->blue_mask);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            std::uint8_t* o = &out.rgb[(static_cast<std::size_t>(y) * out.width + x) * 3];
            // The cast keeps the low 8 bits, which hold the whole channel for 8-bit masks such as
            // those of XServer's 24-bit screen.
            o[0] = static_cast<std::uint8_t>((p & image->red_mask) >> rs);
            o[1] = static_cast<std::uint8_t>((p & image->green_mask) >> gs);
            o[2] = static_cast<std::uint8_t>((p & image->blue_mask) >> bs);
        }
    XDestroyImage(image);
    return out;
}

// The ClientMessage carries WM_PROTOCOLS with WM_DELETE_WINDOW in its first long, as a window
// manager sends it.
void XConnection::requestClose(unsigned long window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(dpy(display_), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy(display_), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy(display_), window, False, NoEventMask, &event);
    // Sends the event now rather than when Xlib next flushes, since the test then only waits for
    // the process.
    XFlush(dpy(display_));
}

void XConnection::resize(unsigned long window, int width, int height) {
    // At the top left corner, so that the whole window stays on the screen to be read.
    XMoveResizeWindow(dpy(display_), window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
    // Sends the request now, so the following captures see the new size.
    XFlush(dpy(display_));
}

}  // namespace window_test
