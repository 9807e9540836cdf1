#pragma once
// The Host of the web page. The program runs in the browser's own thread: whenever it
// waits (a key read, kbhit, delay) the host shows the model on the canvas and yields
// to the browser, which suspends the program (Asyncify) until a key, a timer or
// nothing more than the browser's other work. The picture is fitted and scaled to the
// area the page gives it, in device pixels (picture_fit.h), and only its changed rows
// are sent; a new area (a resize, a zoom, another screen's pixel ratio) redraws it at
// once. Keys come from the page's keydown events and its on-screen keyboard
// (browser_keys.h) through the type-ahead (key_queue.h).
// Delays are measured on the monotonic clock and end once their time has passed,
// however late a throttled background tab wakes them. The files the program keeps
// across runs (palmo.cfg, practice.log) are kept in the browser's storage: a copy of
// each lives in the directory that the page stores, renewed (and stored) at the next
// wait after the program changed the file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frontends/picture/image.h"
#include "frontends/picture/picture_fit.h"
#include "frontends/picture/picture_scale.h"
#include "frontends/web/key_queue.h"
#include "platform/host.h"

namespace web {

class WebHost final : public platform::Host {
public:
    // A file of the program's and its copy in the stored directory.
    struct KeptFile {
        std::string file;
        std::string stored;
    };
    explicit WebHost(std::vector<KeptFile> kept);

    platform::BiosKey waitKey(const platform::PcModel& model) override;
    std::optional<platform::BiosKey> peekKey(const platform::PcModel& model) override;
    void pause(const platform::PcModel& model, unsigned ms) override;
    void bell() override;
    std::int64_t timeOfDay() override;
    int detectedAdapter() override { return 9; }

    // A keydown from the page; true when the program takes it (the page then keeps
    // the browser from acting on it).
    bool keyDown(std::string_view key, bool ctrl, bool alt, bool shift, bool meta, bool repeat);

    // The picture's area on the page changed: width x height device pixels.
    void setArea(int width, int height);

    // Shows a fatal exit's message until a key, then the closing screen until the
    // user starts the program again.
    void ended(const platform::PcModel& model, int code);

private:
    void show(const platform::PcModel& model);
    void present();
    void storeKeptFilesIfChanged();
    double now() const;

    KeyQueue keys_;
    picture::Image image_;
    picture::Image shown_;
    picture::PictureScaler scaler_;
    int areaWidth_ = 0, areaHeight_ = 0;
    picture::Rect sentAt_;   // where the page shows the scaled picture
    double started_;
    double lastYield_;
    struct Kept {
        KeptFile names;
        std::optional<std::string> bytes;   // the file's bytes last written to storage
        long long size = -1, modified = -1;   // and its size and time then, to skip reading it
    };
    std::vector<Kept> kept_;
};

// The host the page's key events go to while the program runs.
WebHost* activeHost();
void setActiveHost(WebHost* host);

}  // namespace web
