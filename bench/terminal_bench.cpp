// The terminal frontend measured through a pseudo-terminal whose other end this
// program reads, timing every byte that arrives there:
//   palmora-terminal-bench timing MS [SIGNS]   SIGNS signs (default 100) each shown for
//       MS through the terminal Host's pauses: each sign's time on screen (from its
//       picture having arrived to the next one having arrived) against MS
//   palmora-terminal-bench practice MS [SIGNS]   the same through the practice's spelling
//       of words (its blank before each word counts as a sign), at 1000 / MS letters a second
//   palmora-terminal-bench output [COLUMNSxROWS]   one VGA sign screen turned into
//       terminal output: time and bytes for a whole redraw and for a change of sign,
//       as symbols and as each protocol's pixels (encoding only, for 10 x 20 pixel cells)
// Results go to standard output; the pseudo-terminal takes the program's place.
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench_host.h"
#include "fonts/text_drawing.h"
#include "frontends/terminal/cell_painter.h"
#include "frontends/terminal/pixel_picture.h"
#include "frontends/terminal/screen_view.h"
#include "frontends/terminal/terminal_run.h"
#include "frontends/terminal/terminal_session.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "practice/practice_screen.h"
#include "practice/practice_state.h"
#include "settings/settings.h"
#include "signs/sign_screen.h"

namespace {

using Clock = std::chrono::steady_clock;

// The pseudo-terminal in place of standard input and output, and a thread that reads
// everything written to it, noting when each piece arrived.
class PtyCapture {
public:
    struct Piece {
        Clock::time_point at;
        std::size_t bytes;
    };

    PtyCapture(int columns, int rows) {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
            std::perror("openpty");
            std::exit(1);
        }
        out_ = fdopen(dup(STDOUT_FILENO), "w");
        std::fflush(stdout);
        dup2(slave_, STDIN_FILENO);
        dup2(slave_, STDOUT_FILENO);
        setenv("TERM", "xterm-256color", 1);
        reader_ = std::thread([this] {
            char buffer[65536];
            for (;;) {
                const ssize_t n = read(master_, buffer, sizeof buffer);
                if (n <= 0) return;
                const Clock::time_point now = Clock::now();
                std::lock_guard<std::mutex> lock(mutex_);
                pieces_.push_back({now, static_cast<std::size_t>(n)});
                bytes_ += static_cast<std::size_t>(n);
            }
        });
    }
    ~PtyCapture() {
        std::fflush(stdout);
        close(STDIN_FILENO);
        close(STDOUT_FILENO);
        close(slave_);
        reader_.join();
        close(master_);
    }
    FILE* out() const { return out_; }
    std::size_t bytes() {
        std::lock_guard<std::mutex> lock(mutex_);
        return bytes_;
    }
    std::vector<Piece> pieces() {
        std::lock_guard<std::mutex> lock(mutex_);
        return pieces_;
    }

private:
    int master_ = -1, slave_ = -1;
    FILE* out_ = nullptr;
    std::thread reader_;
    std::mutex mutex_;
    std::vector<Piece> pieces_;
    std::size_t bytes_ = 0;
};

// The sign screen of the default settings, on VGA (640 x 480).
void openSigns() {
    platform::resetPlatform();
    fonts::resetFonts();
    config::resetSettings();
    signs::resetSigns();
    config::setDefaultSettings();
    config::settings().graphDriver = 9;   // VGA 640 x 480
    config::settings().graphMode = 2;
    signs::openSignScreen();
}

void drawSign(char letter) {
    platform::cleardevice();
    signs::useSignStyle();
    const char text[2] = {letter, '\0'};
    fonts::outtextxy(signs::signLayout().handX, signs::signLayout().handY, text);
}

constexpr char kLetters[] = "ASEMNTUVRKPGQBCDFHIJLOWXYZ";

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// SIGNS + 1 pauses or more of MS each on the sign screen: signs drawn one by one, or
// words spelled by the practice.
void showSigns(unsigned pauseMs, int signs, bool practiceWords) {
    if (!practiceWords) {
        for (int i = 0; i <= signs; ++i) {
            drawSign(kLetters[i % (sizeof kLetters - 1)]);
            platform::delay(pauseMs);
        }
        return;
    }
    practice::resetPractice();
    practice::state().speed = 1000.0 / pauseMs;
    // Twenty letters without a double letter, so every pause is a whole sign's.
    constexpr char kWord[] = "ASEMNTUVRKPGQBCDFHIJ";
    constexpr int kPausesPerWord = 21;   // its blank and its twenty signs
    for (int shown = 0; shown <= signs; shown += kPausesPerWord) practice::spellWord(kWord);
}

int timing(unsigned pauseMs, int signs, bool practiceWords) {
    std::vector<PtyCapture::Piece> pieces;
    FILE* out = nullptr;
    {
        PtyCapture pty(100, 30);
        out = fdopen(dup(fileno(pty.out())), "w");
        terminal::Options options;
        options.graphics = terminal::GraphicsChoice::Symbols;
        const int code = terminal::runInTerminal(options, [&](platform::Host& host) {
            platform::setHost(&host);
            try {
                openSigns();
                // One sign more than measured: the last measured sign ends when the next appears.
                showSigns(pauseMs, signs, practiceWords);
                platform::closegraph();
            } catch (const platform::ProgramExit& e) {
                return e.code;
            }
            return 0;
        });
        if (code != 0) return code;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pieces = pty.pieces();
    }

    // Output comes in bursts, one a picture: a burst ends where nothing follows for a
    // third of the pause (on a busy machine one picture may come in pieces).
    const auto quiet = std::chrono::milliseconds(std::max(5u, pauseMs / 3));
    std::vector<Clock::time_point> ends;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (i + 1 == pieces.size() || pieces[i + 1].at - pieces[i].at > quiet) ends.push_back(pieces[i].at);
    // The last burst is the text screen after the signs; the SIGNS + 1 before it are the signs.
    if (static_cast<int>(ends.size()) < signs + 2) {
        std::fprintf(out, "only %zu bursts of output for %d signs\n", ends.size(), signs + 1);
        return 1;
    }
    const std::size_t first = ends.size() - static_cast<std::size_t>(signs) - 2;
    double sum = 0, worst = 0;
    for (int i = 0; i < signs; ++i) {
        const double error = ms(ends[first + i + 1] - ends[first + i]) - pauseMs;
        sum += error;
        if (std::fabs(error) > std::fabs(worst)) worst = error;
        if (std::getenv("PALMORA_BENCH_VERBOSE")) std::fprintf(out, "sign %d: %+.3f ms\n", i, error);
    }
    const double drift = ms(ends[first + signs] - ends[first]) - static_cast<double>(pauseMs) * signs;
    int within = 0;
    for (int i = 0; i < signs; ++i)
        if (std::fabs(ms(ends[first + i + 1] - ends[first + i]) - pauseMs) <= 1.0) ++within;
    std::fprintf(out,
                 "%d signs at %u ms: time on screen minus displayMs: mean %+.3f ms, worst %+.3f ms, %d within 1 ms; "
                 "total drift %+.3f ms\n",
                 signs, pauseMs, sum / signs, worst, within, drift);
    std::fclose(out);
    return 0;
}

int output(int columns, int rows) {
    PtyCapture pty(columns, rows);
    FILE* out = pty.out();
    BenchHost host;
    platform::setHost(&host);
    openSigns();
    terminal::TerminalSession session;
    terminal::CellPainter painter;
    painter.setup(session.unicode());
    terminal::ScreenView view(painter);

    constexpr int kRounds = 50;
    auto measure = [&](const char* what, auto&& prepare) {
        view.show(platform::pc());
        tcdrain(STDOUT_FILENO);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::size_t before = pty.bytes();
        Clock::duration total{};
        for (int i = 0; i < kRounds; ++i) {
            prepare(i);
            const Clock::time_point start = Clock::now();
            view.show(platform::pc());
            tcdrain(STDOUT_FILENO);
            total += Clock::now() - start;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::fprintf(out, "%dx%d %-28s %8.3f ms %8zu bytes\n", columns, rows, what, ms(total) / kRounds,
                     (pty.bytes() - before) / kRounds);
    };
    drawSign('A');
    measure("symbols, whole redraw", [&](int) { view.invalidate(); });
    measure("symbols, change of sign", [&](int i) { drawSign(i % 2 ? 'A' : 'S'); });
    // Pixels for a terminal of 10 x 20 pixel cells.
    const struct {
        const char* name;
        terminal::PixelMode mode;
    } modes[] = {{"sixel", terminal::PixelMode::Sixel}, {"kitty", terminal::PixelMode::Kitty}, {"iterm2", terminal::PixelMode::Iterm2}};
    for (const auto& m : modes) {
        terminal::PixelPicture pixels(m.mode, terminal::CellSize{10, 20});
        std::size_t bytes = 0;
        Clock::duration total{};
        for (int i = 0; i < kRounds; ++i) {
            drawSign(i % 2 ? 'A' : 'S');
            const Clock::time_point start = Clock::now();
            bytes += pixels.encode(platform::pc(), columns, rows, terminal::CellSize{10, 20}).size();
            total += Clock::now() - start;
        }
        std::fprintf(out, "%dx%d %-28s %8.3f ms %8zu bytes\n", columns, rows,
                     (std::string(m.name) + ", change of sign").c_str(), ms(total) / kRounds, bytes / kRounds);
    }
    session.close();
    platform::closegraph();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C.UTF-8");
    const std::string what = argc > 1 ? argv[1] : "";
    if ((what == "timing" || what == "practice") && argc > 2)
        return timing(static_cast<unsigned>(std::atoi(argv[2])), argc > 3 ? std::atoi(argv[3]) : 100, what == "practice");
    if (what == "output") {
        int columns = 100, rows = 30;
        if (argc > 2) std::sscanf(argv[2], "%dx%d", &columns, &rows);
        return output(columns, rows);
    }
    std::fprintf(stderr, "usage: palmora-terminal-bench timing MS [SIGNS] | practice MS [SIGNS] | output [COLUMNSxROWS]\n");
    return 2;
}
