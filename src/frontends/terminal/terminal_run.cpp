#include "frontends/terminal/terminal_run.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "frontends/terminal/cell_painter.h"
#include "frontends/terminal/terminal_host.h"
#include "frontends/terminal/terminal_session.h"
#include "frontends/terminal/terminal_traits.h"
#include "platform/cp437.h"
#include "platform/screen_model.h"

namespace terminal {

namespace {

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
        TerminalHost host(session, options.graphics, options.symbols.value_or(chooseSymbols(traitsFromEnvironment(environ))));
        code = program(host);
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
