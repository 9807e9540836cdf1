#include "frontends/web/web_host.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>

#include "frontends/picture/screen_picture.h"
#include "frontends/picture/text_cursor.h"
#include "frontends/web/browser_keys.h"
#include "frontends/web/page_bridge.h"

namespace web {

namespace {

WebHost* active = nullptr;

// A program that polls kbhit or pauses for no time still lets the browser run this often.
constexpr double kYieldEveryMs = 16;

std::optional<std::string> fileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether the picture changes with time: a text screen with a cursor shown, or with
// blinking characters.
bool blinks(const platform::PcModel& model) {
    const picture::PictureSize textSize{picture::kTextPictureWidth, picture::kTextPictureHeight};
    if (picture::pictureSize(model) != textSize) return false;
    const platform::TextScreen& text = model.text;
    if (!text.cursorHidden() && picture::cursorLines(text.cursorShape)) return true;
    for (const platform::TextCell& cell : text.cells)
        if ((cell.attr & 0x80) != 0) return true;
    return false;
}

}  // namespace

WebHost* activeHost() { return active; }
void setActiveHost(WebHost* host) { active = host; }

WebHost::WebHost(std::vector<KeptFile> kept) : started_(emscripten_get_now()), lastYield_(started_) {
    for (KeptFile& names : kept) kept_.push_back({std::move(names), std::nullopt});
    for (Kept& file : kept_) file.bytes = fileBytes(file.names.file);
}

double WebHost::now() const { return emscripten_get_now(); }

void WebHost::show(const platform::PcModel& model) {
    const auto elapsed = static_cast<std::uint64_t>(now() - started_);
    picture::render(model, image_, picture::cursorBlinkOn(elapsed), picture::textBlinkOn(elapsed));
    if (image_.width == shown_.width && image_.height == shown_.height && image_.rgba == shown_.rgba) return;
    std::swap(shown_, image_);
    present();
}

void WebHost::present() {
    if (shown_.width == 0) return;
    const picture::Fit fit = picture::fitScreen(areaWidth_, areaHeight_, shown_.width, shown_.height);
    if (fit.dest.width <= 0 || fit.dest.height <= 0) return;
    const picture::RowSpan rows = scaler_.scale(shown_, fit.dest.width, fit.dest.height, fit.filter);
    if (rows.empty() && fit.dest == sentAt_) return;
    sentAt_ = fit.dest;
    const picture::Image& scaled = scaler_.image();
    palmora_page_show(scaled.rgba.data(), scaled.width, scaled.height, fit.dest.x, fit.dest.y, rows.first, rows.end);
}

void WebHost::setArea(int width, int height) {
    if (width == areaWidth_ && height == areaHeight_) return;
    areaWidth_ = width;
    areaHeight_ = height;
    present();
}

void WebHost::storeKeptFilesIfChanged() {
    bool copied = false;
    for (Kept& file : kept_) {
        // The log grows with every word: it is read again only when it has changed.
        struct stat info {};
        if (stat(file.names.file.c_str(), &info) != 0) continue;
        const long long modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
        if (info.st_size == file.size && modified == file.modified) continue;
        file.size = info.st_size;
        file.modified = modified;
        auto bytes = fileBytes(file.names.file);
        if (!bytes || bytes == file.bytes) continue;
        file.bytes = std::move(bytes);
        std::ofstream copy(file.names.stored, std::ios::binary | std::ios::trunc);
        copy.write(file.bytes->data(), static_cast<std::streamsize>(file.bytes->size()));
        copy.close();
        copied = copied || copy.good();
    }
    if (copied) palmora_page_store_settings();
}

platform::BiosKey WebHost::waitKey(const platform::PcModel& model) {
    storeKeptFilesIfChanged();
    while (keys_.empty()) {
        show(model);
        // Asleep until a key, or until the cursor or blinking text changes phase.
        const auto elapsed = static_cast<std::uint64_t>(now() - started_);
        palmora_page_wait(blinks(model) ? static_cast<int>(picture::msUntilBlinkChange(elapsed)) : -1, 1);
        lastYield_ = now();
    }
    return *keys_.take();
}

std::optional<platform::BiosKey> WebHost::peekKey(const platform::PcModel& model) {
    storeKeptFilesIfChanged();
    show(model);
    if (keys_.empty() && now() - lastYield_ >= kYieldEveryMs) {
        palmora_page_wait(0, 0);
        lastYield_ = now();
    }
    return keys_.front();
}

void WebHost::pause(const platform::PcModel& model, unsigned ms) {
    storeKeptFilesIfChanged();
    const double end = now() + ms;
    for (;;) {
        show(model);
        const double left = end - now();
        if (left <= 0) break;
        const auto elapsed = static_cast<std::uint64_t>(now() - started_);
        const double untilBlink =
            blinks(model) ? static_cast<double>(picture::msUntilBlinkChange(elapsed)) : left;
        palmora_page_wait(static_cast<int>(std::ceil(std::min(left, untilBlink))), 0);
        lastYield_ = now();
    }
    // Pauses too short to wait for still let the browser run now and then.
    if (now() - lastYield_ >= kYieldEveryMs) {
        palmora_page_wait(0, 0);
        lastYield_ = now();
    }
}

void WebHost::bell() { palmora_page_bell(); }

std::int64_t WebHost::timeOfDay() { return static_cast<std::int64_t>(std::time(nullptr)); }

bool WebHost::keyDown(std::string_view key, bool ctrl, bool alt, bool shift, bool meta, bool repeat) {
    const auto pc = pcKeyFor({key, ctrl, alt, shift, meta});
    if (!pc) return false;
    keys_.typed(pc->word(), repeat);
    return true;
}

void WebHost::ended(const platform::PcModel& model, int code) {
    storeKeptFilesIfChanged();
    if (code != 0) {
        // As in the terminal, a fatal exit's message stays on the screen until a key.
        keys_.clear();
        waitKey(model);
    }
    palmora_page_ended(code);
    keys_.clear();
}

}  // namespace web

extern "C" {

// The page's layout: the picture's area is width x height device pixels.
EMSCRIPTEN_KEEPALIVE void palmora_area(int width, int height) {
    if (web::WebHost* host = web::activeHost()) host->setArea(width, height);
}

// The page's keys, from the keyboard or its own buttons: key is KeyboardEvent.key,
// modifiers its bits 1 Ctrl, 2 Alt, 4 Shift, 8 Meta, 16 a held key's repeat. 1 when
// the program takes it.
EMSCRIPTEN_KEEPALIVE int palmora_key_down(const char* key, int modifiers) {
    web::WebHost* host = web::activeHost();
    if (host == nullptr) return 0;
    return host->keyDown(key, (modifiers & 1) != 0, (modifiers & 2) != 0, (modifiers & 4) != 0,
                         (modifiers & 8) != 0, (modifiers & 16) != 0)
               ? 1
               : 0;
}

}
