#pragma once
// The bell as a short tone through SDL audio. The audio device is opened on the first
// ring (so a program that never rings opens none) and paused again once the tone has
// played; where there is no audio device the bell is silent, without a message.
#include <SDL_audio.h>

#include <cstdint>
#include <optional>

namespace window {

class BellTone {
public:
    BellTone() = default;
    ~BellTone();
    BellTone(const BellTone&) = delete;
    BellTone& operator=(const BellTone&) = delete;

    void ring();
    // Pauses the device once the tone has played. Returns the milliseconds until the
    // tone ends while one plays (the caller looks again then), else nothing.
    std::optional<std::uint32_t> settle();

private:
    bool open();

    SDL_AudioDeviceID device_ = 0;
    bool unavailable_ = false;
    bool playing_ = false;
    int frequency_ = 0;
    int bytesPerSecond_ = 0;
    int bufferMs_ = 0;               // what the device itself holds
    std::uint64_t endsAt_ = 0;       // SDL ticks when the tone has played
};

}  // namespace window
