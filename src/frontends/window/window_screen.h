#pragma once
// The window and the picture in it. The picture of the screen model (see
// frontends/picture) is fitted and scaled as picture_fit.h says, kept in a texture at
// the scaled size and copied into the window pixel for pixel, on black. Only the rows
// that changed are scaled and uploaded again, and only when the picture differs from
// the one shown; the window is drawn only then or when it needs it (shown again,
// resized): nothing is drawn while nothing changes. The renderer is an accelerated one
// where the system has one, else SDL's software renderer. The window opens at the
// largest whole step of 640 x 480 that the display has room for, and is never made
// smaller than 320 x 240.
#include <SDL.h>

#include <stdexcept>
#include <string>

#include "frontends/picture/image.h"
#include "frontends/picture/picture_scale.h"
#include "platform/screen_model.h"

namespace window {

// The window cannot be opened or drawn in; the message says why.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "Palmora — text 80 x 25", "Palmora — VGA 640 x 480" ...
std::string windowTitle(const platform::PcModel& model);

class WindowScreen {
public:
    // SDL's video must be initialised. Throws WindowError.
    WindowScreen();
    ~WindowScreen();
    WindowScreen(const WindowScreen&) = delete;
    WindowScreen& operator=(const WindowScreen&) = delete;

    // Shows the model's picture with the given blink phases.
    void show(const platform::PcModel& model, bool cursorOn, bool blinkOn);
    void setTitle(const std::string& title);
    // Draws the picture again (the window was exposed or resized).
    void redraw();
    void toggleFullScreen();
    bool softwareRenderer() const { return software_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    bool software_ = false;
    picture::Image shown_, next_;
    picture::PictureScaler scaler_;
    std::string title_;
};

}  // namespace window
