#include "frontends/terminal/terminal_run.h"

#include <curses.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "frontends/terminal/cell_painter.h"
#include "frontends/terminal/pixel_picture.h"
#include "frontends/terminal/terminal_host.h"
#include "frontends/terminal/terminal_query.h"
#include "frontends/terminal/terminal_session.h"
#include "frontends/terminal/terminal_traits.h"
#include "platform/cp437.h"
#include "platform/screen_model.h"

namespace terminal {

namespace {

// How long the terminal's answers to the start-up questions are waited for. Terminals
// answer DA1, which ends the wait, so the limit only delays a terminal that answers
// nothing; a short one would miss the answers of a terminal that is busy starting on a
// loaded machine, or at the end of a slow connection, and draw symbols where it shows
// pixels.
constexpr int kAnswerTimeoutMs = 1000;

void printTextScreen(bool unicode) {
    const platform::TextScreen& text = platform::pc().text;
    for (int row = 1; row <= platform::kTextRows; ++row) {
        std::string line;
        for (int column = 1; column <= platform::kTextColumns; ++column) {
            const char32_t ch = platform::cp437ToUnicode(text.at(column, row).ch);
            if (unicode && ch != U'\u00A0')
                platform::appendUtf8(line, ch);
            else
                line += asciiLookAlike(ch);
        }
        const std::size_t end = line.find_last_not_of(' ');
        if (end == std::string::npos) continue;
        line.resize(end + 1);
        std::printf("%s\n", line.c_str());
    }
    std::fflush(stdout);
}

}  // namespace

int runInTerminal(const Options& options, const std::function<int(platform::Host&)>& program) {
    int code = 1;
    bool unicode = false;
    try {
        TerminalSession session;
        unicode = session.unicode();
        const TerminalTraits traits = traitsFromEnvironment(environ);
        QueryAnswers answers;
        if (options.graphics != GraphicsChoice::Symbols) answers = askTerminal(kAnswerTimeoutMs);
        std::unique_ptr<PixelPicture> pixels;
        if (const std::optional<PixelMode> mode = choosePixelMode(options.graphics, answers, traits)) {
            int rows = 0, columns = 0;
            getmaxyx(stdscr, rows, columns);
            pixels = std::make_unique<PixelPicture>(
                *mode, cellSizeOf(answers.areaWidth, answers.areaHeight, columns, rows, CellSize{}));
        }
        TerminalHost host(session, options.symbols.value_or(chooseSymbols(traits)), pixels.get());
        code = program(host);
        if (pixels) pixels->remove();
        session.close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "palmora: %s\n", e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "palmora: ended by an unexpected error\n");
        return 1;
    }

    if (const int sig = pendingSignal()) {
        std::signal(sig, SIG_DFL);
        std::raise(sig);
        return 128 + sig;
    }
    if (code != 0) printTextScreen(unicode);
    return code;
}

}  // namespace terminal
