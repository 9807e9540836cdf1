#include "frontends/terminal/pixel_picture.h"

#include <chafa.h>
#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <numeric>
#include <string_view>
#include <utility>

#include "frontends/picture/picture_fit.h"
#include "frontends/picture/screen_picture.h"
#include "frontends/terminal/cell_painter.h"
#include "frontends/terminal/image_sequences.h"

namespace terminal {

namespace {

// The largest graphics screen shown, as the screen picture takes it.
constexpr int kLargestSide = 4096;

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

std::uint32_t rgbaWord(platform::Rgb c) {
    const std::array<std::uint8_t, 4> bytes{c.r, c.g, c.b, 255};
    std::uint32_t word;
    std::memcpy(&word, bytes.data(), 4);
    return word;
}

std::uint32_t rgbOf(std::uint32_t rgbaWord) {
    std::array<std::uint8_t, 4> bytes;
    std::memcpy(bytes.data(), &rgbaWord, 4);
    return static_cast<std::uint32_t>(bytes[0]) << 16 | static_cast<std::uint32_t>(bytes[1]) << 8 | bytes[2];
}

// The image's colours when it has at most two.
std::vector<std::uint32_t> twoColoursOf(const picture::Image& image) {
    std::vector<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        std::uint32_t word;
        std::memcpy(&word, &image.rgba[i], 4);
        if (std::find(colours.begin(), colours.end(), word) != colours.end()) continue;
        if (colours.size() == 2) return {};
        colours.push_back(word);
    }
    return colours;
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
    Encoder() {
        info = chafa_term_db_get_fallback_info(chafa_term_db_get_default());
        // The parts are small: handing them to other threads costs more than it saves.
        chafa_set_n_threads(1);
    }
    ~Encoder() {
        if (info) chafa_term_info_unref(info);
    }

    std::string encode(PixelMode mode, const picture::Image& image, int columns, int rows, CellSize cell,
                       bool blended) {
        if (mode == PixelMode::Kitty) return kittySequence(pngOf(image), columns, rows);
        if (mode == PixelMode::Iterm2) return iterm2Sequence(pngOf(image), columns, rows);
        return sixel(image, columns, rows, cell, blended);
    }

    std::string sixel(const picture::Image& image, int columns, int rows, CellSize cell, bool blended) {
        ChafaCanvasConfig* config = chafa_canvas_config_new();
        chafa_canvas_config_set_geometry(config, columns, rows);
        chafa_canvas_config_set_cell_geometry(config, cell.width, cell.height);
        chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SIXELS);
        chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
        // A picture of one or two colours is sent in exactly those: libchafa's own
        // palette would cost a search over the picture's pixels.
        const std::vector<std::uint32_t> colours = twoColoursOf(image);
        if (!colours.empty()) {
            chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_FGBG);
            chafa_canvas_config_set_fg_color(config, rgbOf(colours.back()));
            chafa_canvas_config_set_bg_color(config, rgbOf(colours.front()));
        } else if (blended) {
            // A scaled picture's edges are blends of its colours, and searching the
            // part for a palette of its own would cost several times all the rest:
            // the fixed 256 colours come near enough at a glance.
            chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_INDEXED_256);
        } else {
            chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
        }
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

PixelPicture::PixelPicture(PixelMode mode, CellSize fallback, std::size_t keptEncodings)
    : mode_(mode), fallback_(fallback), encoder_(std::make_unique<Encoder>()), kept_(keptEncodings) {}

PixelPicture::~PixelPicture() {
    // kitty keeps its pictures apart from the text: they would outlive the program.
    if (written_) remove();
}

bool PixelPicture::layOut(const platform::PcModel& model, int columns, int rows, CellSize cell) {
    const platform::GraphicsScreen& screen = model.graphics;
    const int w = screen.width, h = screen.height;
    if (w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide ||
        screen.pixels.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
        return false;
    const int areaWidth = columns * cell.width, areaHeight = std::max(0, rows - 1) * cell.height;
    const picture::Fit fit = picture::fitScreen(areaWidth, areaHeight, w, h);
    const picture::Rect d = fit.dest;
    if (d.width <= 0 || d.height <= 0) return false;
    if (cell != cell_) kept_.clear();
    cell_ = cell;
    Cells box{d.x / cell.width, d.y / cell.height, 0, 0};
    box.columns = (d.x + d.width + cell.width - 1) / cell.width - box.column;
    box.rows = (d.y + d.height + cell.height - 1) / cell.height - box.row;
    // libchafa makes a sixel picture a whole number of six-pixel bands high, scaling
    // the picture to that: a box of whole bands keeps every pixel where it is.
    for (int i = 0; mode_ == PixelMode::Sixel && i < 6 && box.rows * cell.height % 6 != 0; ++i) {
        if (box.row + box.rows < rows - 1) {
            ++box.rows;
        } else if (box.row > 0) {
            --box.row;
            ++box.rows;
        }
    }
    box_ = box;
    dest_ = {d.x - box.column * cell.width, d.y - box.row * cell.height, d.width, d.height};
    scaled_ = fit.filter != picture::Filter::Nearest;
    if (scaled_) {
        // Between whole steps the screen's picture is scaled as the window and the page
        // scale it, sharply; only the rows that changed are scaled again.
        picture::render(model, source_, false);
        scaler_.scale(source_, d.width, d.height, fit.filter);
    } else {
        // Whole steps: each pixel of the screen read where it lands, straight from the
        // framebuffer.
        sourceX_.assign(static_cast<std::size_t>(box.columns) * cell.width, -1);
        for (int x = 0; x < d.width; ++x)
            sourceX_[static_cast<std::size_t>(dest_.x + x)] = x / fit.stepX;
        sourceY_.assign(static_cast<std::size_t>(box.rows) * cell.height, -1);
        for (int y = 0; y < d.height; ++y)
            sourceY_[static_cast<std::size_t>(dest_.y + y)] = y / fit.stepY;
    }
    backgroundRgb_ = screen.palette[0];
    background_ = nearestStandardColor(backgroundRgb_);
    return true;
}

std::vector<std::uint8_t> PixelPicture::litCells(const platform::GraphicsScreen& screen) const {
    std::vector<std::uint8_t> lit(static_cast<std::size_t>(box_.columns) * box_.rows, 0);
    const int w = screen.width, h = screen.height;
    // The picture's pixels [from, to) along one side that show the source pixels
    // [first, last): those whose span of the source overlaps them. Every filter takes a
    // pixel's colour from the source pixels under its span, whole steps included.
    const auto shown = [](int first, int last, int sourceSize, int size) {
        const long long s = sourceSize, d = size;
        return std::pair{static_cast<int>(first * d / s), static_cast<int>((last * d + s - 1) / s)};
    };
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = &screen.pixels[static_cast<std::size_t>(y) * w];
        const auto [top, bottom] = shown(y, y + 1, h, dest_.height);
        const int firstCellRow = (dest_.y + top) / cell_.height, lastCellRow = (dest_.y + bottom - 1) / cell_.height;
        for (int x = 0; x < w;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < w && row[x] != 0) ++x;
            const auto [left, right] = shown(first, x, w, dest_.width);
            for (int r = firstCellRow; r <= lastCellRow; ++r)
                for (int c = (dest_.x + left) / cell_.width; c <= (dest_.x + right - 1) / cell_.width; ++c)
                    lit[static_cast<std::size_t>(r) * static_cast<std::size_t>(box_.columns) + static_cast<std::size_t>(c)] = 1;
        }
    }
    return lit;
}

void PixelPicture::composeCells(const platform::GraphicsScreen& screen, const Cells& at,
                                picture::Image& image) const {
    std::array<std::uint32_t, 16> colour{};
    for (int n = 0; n < 16; ++n) colour[n] = rgbaWord(screen.palette[n]);
    const std::uint32_t background = rgbaWord(backgroundRgb_);
    const int x0 = (at.column - box_.column) * cell_.width, y0 = (at.row - box_.row) * cell_.height;
    image.resize(at.columns * cell_.width, at.rows * cell_.height);
    std::uint8_t* out = image.rgba.data();
    if (scaled_) {
        const picture::Image& scaled = scaler_.image();
        for (int y = 0; y < image.height; ++y) {
            const int sy = y0 + y - dest_.y;
            for (int x = 0; x < image.width; ++x, out += 4) {
                const int sx = x0 + x - dest_.x;
                if (sy >= 0 && sy < scaled.height && sx >= 0 && sx < scaled.width)
                    std::memcpy(out, &scaled.rgba[scaled.offset(sx, sy)], 4);
                else
                    std::memcpy(out, &background, 4);
            }
        }
        return;
    }
    for (int y = 0; y < image.height; ++y) {
        const std::size_t by = static_cast<std::size_t>(y0 + y);
        const int sy = by < sourceY_.size() ? sourceY_[by] : -1;
        const std::uint8_t* row = sy < 0 ? nullptr : &screen.pixels[static_cast<std::size_t>(sy) * screen.width];
        for (int x = 0; x < image.width; ++x, out += 4) {
            const std::size_t bx = static_cast<std::size_t>(x0 + x);
            const int sx = bx < sourceX_.size() ? sourceX_[bx] : -1;
            const std::uint32_t word = row != nullptr && sx >= 0 ? colour[row[sx] & 15] : background;
            std::memcpy(out, &word, 4);
        }
    }
}

const std::string& PixelPicture::encoded(const picture::Image& image, const PictureRuns& runs, const Cells& at) {
    if (const std::string* found = kept_.find(runs)) return *found;
    lastEncoded_ = encoder_->encode(mode_, image, at.columns, at.rows, cell_, scaled_);
    kept_.keep(runs, lastEncoded_);
    return lastEncoded_;
}

void PixelPicture::prepareFor(const platform::PcModel& model, int columns, int rows, CellSize cell) {
    ready_.clear();
    readyShown_.clear();
    const platform::GraphicsScreen& screen = model.graphics;
    if (!layOut(model, columns, rows, cell)) return;

    std::vector<Cells> parts;
    if (mode_ == PixelMode::Sixel) {
        const int rowMultiple = 6 / std::gcd(cell.height, 6);
        parts = drawingRegions(litCells(screen), box_.columns, box_.rows, rowMultiple);
        for (Cells& p : parts) {
            p.column += box_.column;
            p.row += box_.row;
        }
    } else {
        parts.push_back(box_);
    }

    // The parts as they are to stand, and which of them already stand so.
    std::vector<Piece> pieces;
    std::vector<bool> standing;
    for (const Cells& part : parts) {
        composeCells(screen, part, scratch_);
        PictureRuns runs = runsOf(scratch_);
        const bool stands = std::any_of(shown_.begin(), shown_.end(),
                                        [&](const Shown& s) { return s.at == part && s.runs == runs; });
        standing.push_back(stands);
        pieces.push_back(Piece{part, stands ? std::string() : encoded(scratch_, runs, part)});
        readyShown_.push_back(Shown{part, std::move(runs)});
    }

    // What is left of parts that have gone gets the background, in whole sixel bands.
    std::vector<Cells> clears;
    if (mode_ == PixelMode::Sixel) {
        const int rowMultiple = 6 / std::gcd(cell.height, 6);
        for (const Shown& s : shown_) {
            std::vector<Cells> left{s.at};
            for (const Cells& part : parts) {
                std::vector<Cells> next;
                for (const Cells& l : left)
                    for (const Cells& piece : subtract(l, part)) next.push_back(piece);
                left = std::move(next);
            }
            for (const Cells& l : left) clears.push_back(alignRows(l, rowMultiple, std::max(1, rows - 1)));
        }
    }
    // A part that stands but lies under a clearing is sent again after it.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (standing[i] && std::any_of(clears.begin(), clears.end(), [&](const Cells& c) { return overlap(c, pieces[i].at); })) {
            composeCells(screen, pieces[i].at, scratch_);
            pieces[i].encoded = encoded(scratch_, readyShown_[i].runs, pieces[i].at);
            standing[i] = false;
        }

    for (const Cells& c : clears) {
        scratch_.resize(c.columns * cell.width, c.rows * cell.height);
        const std::uint32_t word = rgbaWord(backgroundRgb_);
        for (std::size_t i = 0; i + 3 < scratch_.rgba.size(); i += 4) std::memcpy(&scratch_.rgba[i], &word, 4);
        ready_.push_back(Piece{c, encoded(scratch_, runsOf(scratch_), c)});
    }
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!standing[i]) ready_.push_back(std::move(pieces[i]));
}

void PixelPicture::prepare(const platform::PcModel& model, int columns, int rows) {
    winsize size{};
    CellSize cell = fallback_;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0)
        cell = cellSizeOf(size.ws_xpixel, size.ws_ypixel, columns, rows, fallback_);
    prepareFor(model, columns, rows, cell);
}

std::string PixelPicture::output(const std::vector<Piece>& pieces) const {
    std::string out;
    if (pieces.empty()) return out;
    if (mode_ == PixelMode::Kitty) out += "\x1b_Ga=d\x1b\\";   // the picture before goes
    for (const Piece& p : pieces) {
        out += "\x1b[" + std::to_string(p.at.row + 1) + ";" + std::to_string(p.at.column + 1) + "H";
        out += p.encoded;
    }
    return out;
}

void PixelPicture::send() {
    std::string out = output(ready_);
    shown_ = std::move(readyShown_);
    readyShown_.clear();
    ready_.clear();
    if (out.empty()) return;
    int y = 0, x = 0;
    getyx(curscr, y, x);
    out += "\x1b[" + std::to_string(y + 1) + ";" + std::to_string(x + 1) + "H";
    writeAll(out);
    written_ = true;
}

std::string PixelPicture::encode(const platform::PcModel& model, int columns, int rows, CellSize cell) {
    prepareFor(model, columns, rows, cell);
    std::string out = output(ready_);
    shown_ = std::move(readyShown_);
    readyShown_.clear();
    ready_.clear();
    return out;
}

void PixelPicture::forget() {
    shown_.clear();
    ready_.clear();
    readyShown_.clear();
}

void PixelPicture::remove() {
    if (mode_ == PixelMode::Kitty) writeAll("\x1b_Ga=d\x1b\\");
    written_ = false;
    forget();
}

}  // namespace terminal
