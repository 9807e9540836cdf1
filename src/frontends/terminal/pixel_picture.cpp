#include "frontends/terminal/pixel_picture.h"

#include <chafa.h>
#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "frontends/picture/picture_fit.h"
#include "frontends/picture/screen_picture.h"

namespace terminal {

namespace {

void writeAll(std::string_view bytes) {
    // Written whole even when a signal comes between: a picture cut short leaves the
    // terminal inside an image sequence.
    while (!bytes.empty()) {
        const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

ChafaPixelMode chafaMode(PixelMode mode) {
    switch (mode) {
    case PixelMode::Kitty: return CHAFA_PIXEL_MODE_KITTY;
    case PixelMode::Iterm2: return CHAFA_PIXEL_MODE_ITERM2;
    case PixelMode::Sixel: break;
    }
    return CHAFA_PIXEL_MODE_SIXELS;
}

}  // namespace

CellSize cellSizeOf(int areaWidth, int areaHeight, int columns, int rows, CellSize fallback) {
    if (areaWidth <= 0 || areaHeight <= 0 || columns <= 0 || rows <= 0) return fallback;
    CellSize c{areaWidth / columns, areaHeight / rows};
    if (c.width < 2 || c.height < 2 || c.width > 200 || c.height > 400) return fallback;
    return c;
}

struct PixelPicture::Encoder {
    ChafaTermInfo* info = nullptr;
    Encoder() { info = chafa_term_db_get_fallback_info(chafa_term_db_get_default()); }
    ~Encoder() {
        if (info) chafa_term_info_unref(info);
    }

    std::string encode(PixelMode mode, const picture::Image& image, int columns, int rows, CellSize cell) {
        ChafaCanvasConfig* config = chafa_canvas_config_new();
        chafa_canvas_config_set_geometry(config, columns, rows);
        chafa_canvas_config_set_cell_geometry(config, cell.width, cell.height);
        chafa_canvas_config_set_pixel_mode(config, chafaMode(mode));
        chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
        chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
        ChafaCanvas* canvas = chafa_canvas_new(config);
        chafa_canvas_config_unref(config);
        chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, image.rgba.data(), image.width,
                                     image.height, image.width * 4);
        GString* out = chafa_canvas_print(canvas, info);
        std::string text(out->str, out->len);
        g_string_free(out, TRUE);
        chafa_canvas_unref(canvas);
        return text;
    }
};

PixelPicture::PixelPicture(PixelMode mode, CellSize fallback)
    : mode_(mode), fallback_(fallback), encoder_(std::make_unique<Encoder>()) {}

PixelPicture::~PixelPicture() {
    // kitty keeps its pictures apart from the text: they would outlive the program.
    if (!sent_.empty()) remove();
}

bool PixelPicture::compose(const platform::PcModel& model, int columns, int rows, CellSize cell) {
    picture::render(model, source_, false);
    const int areaWidth = columns * cell.width, areaHeight = std::max(0, rows - 1) * cell.height;
    const picture::Fit fit = picture::fitPicture(areaWidth, areaHeight, source_.width, source_.height);
    const picture::Rect d = fit.dest;
    if (d.width <= 0 || d.height <= 0) return false;
    boxColumn_ = d.x / cell.width;
    boxRow_ = d.y / cell.height;
    boxColumns_ = (d.x + d.width + cell.width - 1) / cell.width - boxColumn_;
    boxRows_ = (d.y + d.height + cell.height - 1) / cell.height - boxRow_;
    // libchafa makes a sixel picture a whole number of six-pixel bands high, scaling
    // the picture to that: a box of whole bands keeps every pixel where it is.
    for (int i = 0; mode_ == PixelMode::Sixel && i < 6 && boxRows_ * cell.height % 6 != 0; ++i) {
        if (boxRow_ + boxRows_ < rows - 1) {
            ++boxRows_;
        } else if (boxRow_ > 0) {
            --boxRow_;
            ++boxRows_;
        }
    }
    box_.resize(boxColumns_ * cell.width, boxRows_ * cell.height);
    std::fill(box_.rgba.begin(), box_.rgba.end(), 0);
    for (std::size_t i = 3; i < box_.rgba.size(); i += 4) box_.rgba[i] = 255;
    const int left = d.x - boxColumn_ * cell.width, top = d.y - boxRow_ * cell.height;
    // Nearest neighbour: whole steps stay crisp, and fractional ones never blur.
    for (int y = 0; y < d.height; ++y) {
        const int sy = static_cast<int>(static_cast<long long>(y) * source_.height / d.height);
        for (int x = 0; x < d.width; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * source_.width / d.width);
            std::memcpy(&box_.rgba[box_.offset(left + x, top + y)], &source_.rgba[source_.offset(sx, sy)], 4);
        }
    }
    return true;
}

std::string PixelPicture::encode(const platform::PcModel& model, int columns, int rows, CellSize cell) {
    if (!compose(model, columns, rows, cell)) return {};
    return encoder_->encode(mode_, box_, boxColumns_, boxRows_, cell);
}

void PixelPicture::prepare(const platform::PcModel& model, int columns, int rows) {
    winsize size{};
    CellSize cell = fallback_;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0)
        cell = cellSizeOf(size.ws_xpixel, size.ws_ypixel, columns, rows, fallback_);
    if (!compose(model, columns, rows, cell)) {
        ready_.clear();
        return;
    }
    // Encoding is the slow part: done again only for a picture that changed.
    if (!ready_.empty() && box_.rgba == readyBox_.rgba && box_.width == readyBox_.width &&
        box_.height == readyBox_.height && boxColumn_ == readyColumn_ && boxRow_ == readyRow_ &&
        cell.width == readyCell_.width && cell.height == readyCell_.height)
        return;
    ready_ = encoder_->encode(mode_, box_, boxColumns_, boxRows_, cell);
    readyBox_ = box_;
    readyCell_ = cell;
    readyColumn_ = boxColumn_;
    readyRow_ = boxRow_;
}

void PixelPicture::send() {
    if (ready_.empty() || (ready_ == sent_ && readyColumn_ == sentColumn_ && readyRow_ == sentRow_)) return;
    std::string out;
    if (mode_ == PixelMode::Kitty) out += "\x1b_Ga=d\x1b\\";   // the picture before goes
    out += "\x1b[" + std::to_string(readyRow_ + 1) + ";" + std::to_string(readyColumn_ + 1) + "H";
    out += ready_;
    int y = 0, x = 0;
    getyx(curscr, y, x);
    out += "\x1b[" + std::to_string(y + 1) + ";" + std::to_string(x + 1) + "H";
    writeAll(out);
    sent_ = ready_;
    sentColumn_ = readyColumn_;
    sentRow_ = readyRow_;
}

void PixelPicture::forget() {
    sent_.clear();
    sentColumn_ = sentRow_ = -1;
}

void PixelPicture::remove() {
    if (mode_ == PixelMode::Kitty) writeAll("\x1b_Ga=d\x1b\\");
    forget();
}

}  // namespace terminal
