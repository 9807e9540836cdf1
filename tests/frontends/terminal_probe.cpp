// A small program run through the terminal Host, for the tmux tests and for looking
// at the output by eye. Its first argument picks what it does:
//   keys      shows the count and BIOS key word of the last key typed; q ends it
//   delay     pauses until a key has come (half a second at a time, up to a minute), then
//             says whether one did and echoes keys
//   graphics  a VGA 640x480 picture of one-pixel lines (a white frame, light green
//             diagonal and cross) and a yellow ring of single points; after a key the
//             same on CGA 320x200 (yellow frame, light green lines, light red ring);
//             then text again until a key
//   fatal     writes a message on the text screen and ends with code 1
//   throw     fails with an exception that is not the program's own ending
//   busy      shows its screen, then computes for a minute without asking for a key
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "frontends/terminal/terminal_run.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "platform/program_exit.h"

namespace {

void echoKeys() {
    for (int n = 1;; ++n) {
        const platform::BiosKey key = platform::bioskey(0);
        platform::gotoxy(1, 3);
        platform::cprintf("key %d: %04X", n, key);
        platform::clreol();
        if ((key & 0xFF) == 'q') platform::endProgram(0);
    }
}

void drawPicture(int driver, int mode) {
    platform::registerDriverImage(driver == platform::CGA ? platform::DriverImage::Cga : platform::DriverImage::EgaVga);
    platform::initgraph(&driver, &mode, "");
    if (const int error = platform::graphresult()) {
        platform::cprintf("graphics error %d\r\n", error);
        platform::bioskey(0);
        return;
    }
    const int w = platform::getmaxx(), h = platform::getmaxy();
    const bool cga = driver == platform::CGA;
    platform::setcolor(cga ? 3 : 15);
    platform::line(0, 0, w, 0);
    platform::line(w, 0, w, h);
    platform::line(w, h, 0, h);
    platform::line(0, h, 0, 0);
    platform::setcolor(cga ? 1 : 10);
    platform::line(0, 0, w, h);
    platform::line(0, h / 2, w, h / 2);
    platform::line(w / 2, 0, w / 2, h);
    const int color = cga ? 2 : 14;
    for (int i = 0; i < 360; i += 3) {
        const double a = i * 3.14159265358979 / 180.0;
        // A round ring on a 4:3 screen: a third of the height across, whatever the pixels' shape.
        platform::putpixel(w / 2 + static_cast<int>(std::lround(w / 4.0 * std::cos(a))),
                           h / 2 + static_cast<int>(std::lround(h / 3.0 * std::sin(a))), color);
    }
    platform::bioskey(0);
    platform::closegraph();
}

void run(const char* what) {
    platform::clrscr();
    platform::cprintf("%s scenario ready\r\n", what);
    if (std::strcmp(what, "keys") == 0) {
        echoKeys();
    } else if (std::strcmp(what, "delay") == 0) {
        // Pause after pause: the key that the test types once it sees this screen comes
        // during one, however late a busy machine lets the test see it.
        bool typed = false;
        for (int i = 0; i < 120 && !typed; ++i) {
            platform::delay(500);
            typed = platform::kbhit() != 0;
        }
        platform::cprintf("typed during delay: %s\r\n", typed ? "yes" : "no");
        echoKeys();
    } else if (std::strcmp(what, "graphics") == 0) {
        drawPicture(platform::VGA, 2);
        drawPicture(platform::CGA, 0);
        platform::cputs("back in text\r\n");
        platform::bioskey(0);
    } else if (std::strcmp(what, "throw") == 0) {
        throw std::runtime_error("probe exception");
    } else if (std::strcmp(what, "busy") == 0) {
        platform::kbhit();   // shows the screen
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < end) {
        }
    } else if (std::strcmp(what, "fatal") == 0) {
        platform::textcolor(12);
        platform::cputs("The probe failed on purpose.\r\n");
        platform::endProgram(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: terminal_probe keys|delay|graphics|fatal|throw|busy\n");
        return 2;
    }
    std::setlocale(LC_ALL, "");
    const std::string what = argv[1];
    return terminal::runInTerminal(terminal::Options{}, [&](platform::Host& host) {
        platform::setHost(&host);
        platform::resetPlatform();
        try {
            run(what.c_str());
        } catch (const platform::ProgramExit& e) {
            return e.code;
        }
        return 0;
    });
}
