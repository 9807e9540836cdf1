#include "frontends/window/window_run.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "frontends/window/window_host.h"
#include "frontends/window/window_screen.h"
#include "platform/screen_model.h"

namespace window {

namespace {

// SDL for as long as the run lasts.
class SdlVideo {
public:
    SdlVideo() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            std::string why = SDL_GetError();
            const char* display = std::getenv("DISPLAY");
            const char* wayland = std::getenv("WAYLAND_DISPLAY");
            if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0'))
                why += " (no graphical display: DISPLAY is not set; in a text terminal run palmora instead)";
            throw WindowError("cannot open a window: " + why);
        }
    }
    ~SdlVideo() { SDL_Quit(); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace

int runInWindow(const std::function<int(platform::Host&)>& program) {
    try {
        SdlVideo video;
        WindowScreen screen;
        WindowHost host(screen);
        const int code = program(host);
        if (code != 0 && !host.closed()) host.holdUntilKey(platform::pc());
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "palmora-window: %s\n", e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "palmora-window: ended by an unexpected error\n");
        return 1;
    }
}

}  // namespace window
