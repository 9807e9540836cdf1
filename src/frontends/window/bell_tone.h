#pragma once
// The bell as a short tone through SDL audio. The audio device is opened on the first
// ring (so a program that never rings opens none) and paused again once the tone has
// played; where there is no audio device the bell is silent, without a message.
#include <SDL_audio.h>
#include <SDL_timer.h>

#include <cstdint>
#include <optional>

namespace window {

class BellTone {
public:
    // ticks gives the milliseconds the tone's end is reckoned in: SDL's clock, or a
    // test's own.
    using Ticks = std::uint64_t (*)();
    explicit BellTone(Ticks ticks = SDL_GetTicks64) : ticks_(ticks) {}
    ~BellTone();
    BellTone(const BellTone&) = delete;
    BellTone& operator=(const BellTone&) = delete;

    void ring();
    // Pauses the device once the tone has played. Returns the milliseconds until the
    // tone ends while one plays (the caller looks again then), else nothing.
    std::optional<std::uint32_t> settle();

private:
    bool open();

    Ticks ticks_;
    SDL_AudioDeviceID device_ = 0;
    bool unavailable_ = false;
    bool playing_ = false;
    int frequency_ = 0;
    int bytesPerSecond_ = 0;
    int bufferMs_ = 0;               // what the device itself holds
    std::uint64_t endsAt_ = 0;       // SDL ticks when the tone has played
};

}  // namespace window
