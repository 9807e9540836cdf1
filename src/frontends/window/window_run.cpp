/*
 * Runs the program in a window. It sets up SDL video, the screen and the host in that order, then
 * calls the program. After a nonzero code that did not come from closing the window, the text
 * screen is held until a key. Any exception from setup or the run is printed to standard error and
 * gives exit code 1. Locals are destroyed in reverse order, so SDL is shut down last.
 */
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

// Unset and empty both count as not set.
bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// SDL for as long as the run lasts, on a display that shows windows. Without one SDL
// would pick a driver that draws nowhere (offscreen, dummy) unless asked for by name.
class SdlVideo {
public:
    SdlVideo() {
        const char* kNoDisplay = "cannot open a window: no graphical display (DISPLAY and WAYLAND_DISPLAY are not "
                                 "set); in a text terminal, run palmora instead";
        // With no driver chosen and no display named, the run is refused before SDL starts.
        if (!isSet("SDL_VIDEODRIVER") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) throw WindowError(kNoDisplay);
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
        // A null driver name is treated as an empty one.
        const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
        // A driver chosen through SDL_VIDEODRIVER is kept even if it is offscreen or dummy; only a
        // fallback to one of them is refused.
        if (!isSet("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
            // SDL is shut down here because a throwing constructor's destructor does not run.
            SDL_Quit();
            // The message names whichever display variables are set, joined by a comma.
            std::string shown = isSet("DISPLAY") ? std::string("DISPLAY=") + std::getenv("DISPLAY") : "";
            if (isSet("WAYLAND_DISPLAY"))
                shown += (shown.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
            throw WindowError("cannot open a window: the graphical display (" + shown + ") cannot be reached");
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
        // After a close the hold is skipped, since no window is left to press a key in.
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
