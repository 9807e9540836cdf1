#include "frontends/window/window_screen.h"

#include <cstdio>
#include <utility>

#include "frontends/picture/picture_fit.h"
#include "frontends/picture/screen_picture.h"

namespace window {

namespace {

constexpr int kBaseWidth = 640, kBaseHeight = 480;

const char* adapterName(int driver) {
    switch (driver) {
    case 1: return "CGA";
    case 3: return "EGA";
    case 9: return "VGA";
    default: return "graphics";
    }
}

// Twice the VGA's 640 x 480 where the display has room for it (with space for the
// window's frame), else once, else what fits.
void initialSize(int& width, int& height) {
    width = kBaseWidth;
    height = kBaseHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    const int roomW = usable.w * 9 / 10, roomH = usable.h * 9 / 10;
    if (roomW >= 2 * kBaseWidth && roomH >= 2 * kBaseHeight) {
        width = 2 * kBaseWidth;
        height = 2 * kBaseHeight;
    } else if (roomW < kBaseWidth || roomH < kBaseHeight) {
        const picture::Fit fit = picture::fitPicture(roomW, roomH, kBaseWidth, kBaseHeight);
        if (fit.dest.width > 0) {
            width = fit.dest.width;
            height = fit.dest.height;
        }
    }
}

}  // namespace

std::string windowTitle(const platform::PcModel& model) {
    const picture::PictureSize size = picture::pictureSize(model);
    if (!model.graphics.active || size.width != model.graphics.width)
        return "Palmora \u2014 text 80 x 25";
    return std::string("Palmora \u2014 ") + adapterName(model.graphics.driver) + ' ' + std::to_string(size.width) +
           " x " + std::to_string(size.height);
}

WindowScreen::WindowScreen() {
    // Crisp pixels: nearest-neighbour whatever the steps.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    int width, height;
    initialSize(width, height);
    window_ = SDL_CreateWindow("Palmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr) {
        const std::string why = SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_ != nullptr) {
            software_ = true;
            std::fprintf(stderr, "palmora-window: no accelerated drawing (%s); drawing in software\n", why.c_str());
        }
    }
    if (renderer_ == nullptr) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw WindowError("cannot draw in the window: " + why);
    }
    SDL_ShowWindow(window_);
}

WindowScreen::~WindowScreen() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void WindowScreen::setTitle(const std::string& title) {
    if (title == title_) return;
    title_ = title;
    SDL_SetWindowTitle(window_, title_.c_str());
}

void WindowScreen::show(const platform::PcModel& model, bool cursorOn, bool blinkOn) {
    picture::render(model, next_, cursorOn, blinkOn);
    if (next_.width == shown_.width && next_.height == shown_.height && next_.rgba == shown_.rgba) return;
    std::swap(shown_, next_);
    uploadAndDraw();
}

void WindowScreen::uploadAndDraw() {
    if (texture_ == nullptr || textureWidth_ != shown_.width || textureHeight_ != shown_.height) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, shown_.width,
                                     shown_.height);
        if (texture_ == nullptr) throw WindowError(std::string("cannot draw in the window: ") + SDL_GetError());
        textureWidth_ = shown_.width;
        textureHeight_ = shown_.height;
    }
    SDL_UpdateTexture(texture_, nullptr, shown_.rgba.data(), shown_.width * 4);
    redraw();
}

void WindowScreen::redraw() {
    if (texture_ == nullptr) return;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const picture::Fit fit = picture::fitPicture(width, height, shown_.width, shown_.height);
    if (fit.dest.width > 0) {
        const SDL_Rect dest{fit.dest.x, fit.dest.y, fit.dest.width, fit.dest.height};
        SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
    }
    SDL_RenderPresent(renderer_);
}

void WindowScreen::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    redraw();
}

}  // namespace window
