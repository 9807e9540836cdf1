/*
 * Opens the SDL window at a size chosen from the display, picks an accelerated renderer or falls
 * back to the software one, and draws the screen model's picture in the window. show renders the
 * model into next_ and compares it with shown_. Only when they differ are the two swapped and
 * redraw called. redraw fits the picture to the window's output size, has the scaler produce it at
 * that size, uploads the changed rows into a streaming texture kept at the same size, and copies
 * that texture onto a black background.
 */
#include "frontends/window/window_screen.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "frontends/picture/picture_fit.h"
#include "frontends/picture/screen_picture.h"

namespace window {

namespace {

// Any driver number other than these three is named "graphics" in the title.
const char* adapterName(int driver) {
    switch (driver) {
    case 1: return "CGA";
    case 3: return "EGA";
    case 9: return "VGA";
    default: return "graphics";
    }
}

// The smallest window: the text screen at half its size is still legible.
constexpr int kMinimumWidth = 320, kMinimumHeight = 240;
// Room kept on the display for the window's frame and title bar.
constexpr int kFrameRoomWidth = 16, kFrameRoomHeight = 48;

// The largest whole step of 640 x 480 that the display has room for, else the 4:3
// rectangle that fits.
void initialSize(int& width, int& height) {
    width = picture::kFrameWidth;
    height = picture::kFrameHeight;
    SDL_Rect usable;
    // If the display's usable area cannot be had, the window opens at one whole frame.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    const int roomW = usable.w - kFrameRoomWidth, roomH = usable.h - kFrameRoomHeight;
    // Example: usable 1920 x 1080 leaves room 1904 x 1032; 1904 / 640 = 2 and 1032 / 480 = 2, so
    // steps is 2 and the window opens at 1280 x 960.
    const int steps = std::min(roomW / picture::kFrameWidth, roomH / picture::kFrameHeight);
    if (steps >= 1) {
        width = steps * picture::kFrameWidth;
        height = steps * picture::kFrameHeight;
        return;
    }
    // With room for less than one frame, the fitted 4:3 rectangle is raised to the minimum size,
    // so the window can then be larger than the room.
    const picture::Rect fit = picture::fittedRect(roomW, roomH);
    width = std::max(fit.width, kMinimumWidth);
    height = std::max(fit.height, kMinimumHeight);
}

}  // namespace

std::string windowTitle(const platform::PcModel& model) {
    const picture::PictureSize size = picture::pictureSize(model);
    // The title names the text screen unless graphics are on and the picture is as wide as the
    // graphics mode.
    if (!model.graphics.active || size.width != model.graphics.width)
        return "Palmora \u2014 text 80 x 25";
    return std::string("Palmora \u2014 ") + adapterName(model.graphics.driver) + ' ' + std::to_string(size.width) +
           " x " + std::to_string(size.height);
}

WindowScreen::WindowScreen() {
    // The picture is scaled here and copied to the window pixel for pixel.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    int width, height;
    initialSize(width, height);
    // The window stays hidden until a renderer exists and is shown only at the end of the
    // constructor.
    window_ = SDL_CreateWindow("Palmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr) {
        // SDL's error is kept before the second attempt, which overwrites it.
        const std::string why = SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_ != nullptr) {
            software_ = true;
            std::fprintf(stderr, "palmora-window: no accelerated drawing (%s); drawing in software\n", why.c_str());
        }
    }
    if (renderer_ == nullptr) {
        const std::string why = SDL_GetError();
        // A throwing constructor runs no destructor, so the window is destroyed here.
        SDL_DestroyWindow(window_);
        throw WindowError("cannot draw in the window: " + why);
    }
    SDL_ShowWindow(window_);
}

WindowScreen::~WindowScreen() {
    // texture_ is still null when nothing has been drawn yet.
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void WindowScreen::setTitle(const std::string& title) {
    // An unchanged title costs no SDL call, so it can be set on every frame.
    if (title == title_) return;
    title_ = title;
    SDL_SetWindowTitle(window_, title_.c_str());
}

void WindowScreen::show(const platform::PcModel& model, bool cursorOn, bool blinkOn) {
    picture::render(model, next_, cursorOn, blinkOn);
    // On a match nothing is drawn. Otherwise the swap keeps both images' storage for reuse on the
    // next frames.
    if (next_.width == shown_.width && next_.height == shown_.height && next_.rgba == shown_.rgba) return;
    std::swap(shown_, next_);
    redraw();
}

void WindowScreen::redraw() {
    // Before the first show there is no picture to draw.
    if (shown_.width == 0) return;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const picture::Fit fit = picture::fitScreen(width, height, shown_.width, shown_.height);
    const picture::Rect d = fit.dest;
    // A window too small for any picture draws nothing.
    if (d.width <= 0 || d.height <= 0) return;
    // rows is the band of rows the scaler reports as rewritten; only that band is uploaded.
    picture::RowSpan rows = scaler_.scale(shown_, d.width, d.height, fit.filter);
    const picture::Image& scaled = scaler_.image();
    if (texture_ == nullptr || textureWidth_ != d.width || textureHeight_ != d.height) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, d.width,
                                     d.height);
        if (texture_ == nullptr) throw WindowError(std::string("cannot draw in the window: ") + SDL_GetError());
        textureWidth_ = d.width;
        textureHeight_ = d.height;
        // A new texture holds no pixels yet, so every row is uploaded.
        rows = {0, d.height};
    }
    if (!rows.empty()) {
        const SDL_Rect band{0, rows.first, d.width, rows.end - rows.first};
        // The pitch is 4 bytes a pixel for RGBA32, and the source starts at the band's first row.
        SDL_UpdateTexture(texture_, &band, scaled.rgba.data() + scaled.offset(0, rows.first), d.width * 4);
    }
    // The clear paints the area around the picture black.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect dest{d.x, d.y, d.width, d.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
    SDL_RenderPresent(renderer_);
}

void WindowScreen::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The output size has changed, so the picture is refitted and drawn at once.
    redraw();
}

}  // namespace window
