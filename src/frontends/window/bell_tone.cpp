#include "frontends/window/bell_tone.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace window {

namespace {

constexpr int kToneHz = 800;          // near the PC speaker's bell
constexpr int kToneMs = 150;
constexpr double kVolume = 0.25;      // of full scale
constexpr int kFadeMs = 5;            // soft edges, no clicks

}  // namespace

BellTone::~BellTone() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (device_ != 0 || unavailable_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool BellTone::open() {
    if (device_ != 0) return true;
    if (unavailable_) return false;
    unavailable_ = true;   // until the device is open
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) return false;
    unavailable_ = false;
    frequency_ = have.freq;
    bytesPerSecond_ = have.freq * 2;
    bufferMs_ = static_cast<int>(have.samples * 1000 / have.freq) + 1;
    return true;
}

void BellTone::ring() {
    if (!open()) return;
    const int count = frequency_ * kToneMs / 1000;
    const int fade = frequency_ * kFadeMs / 1000;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A square wave, as the PC speaker makes.
        const bool high = (static_cast<long long>(i) * kToneHz * 2 / frequency_) % 2 == 0;
        const double edge = std::min({1.0, double(i) / fade, double(count - 1 - i) / fade});
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>((high ? 1 : -1) * edge * kVolume * 32767);
    }
    // The tone has played once what the queue holds now and the tone itself have played,
    // and then the device's own buffer, which holds the tone's last samples. Reckoned
    // from the bytes queued, not from what the device has taken meanwhile.
    const std::uint64_t now = ticks_();
    const Uint32 bytes = static_cast<Uint32>(samples.size() * sizeof(std::int16_t));
    const std::uint64_t queued = std::uint64_t{SDL_GetQueuedAudioSize(device_)} + bytes;
    SDL_QueueAudio(device_, samples.data(), bytes);
    SDL_PauseAudioDevice(device_, 0);
    playing_ = true;
    endsAt_ = now + queued * 1000 / static_cast<std::uint64_t>(bytesPerSecond_) + static_cast<std::uint64_t>(bufferMs_) + 1;
}

std::optional<std::uint32_t> BellTone::settle() {
    if (!playing_) return std::nullopt;
    const std::uint64_t now = ticks_();
    if (now < endsAt_) return static_cast<std::uint32_t>(endsAt_ - now);
    if (SDL_GetQueuedAudioSize(device_) != 0) return 1;
    SDL_PauseAudioDevice(device_, 1);
    playing_ = false;
    return std::nullopt;
}

}  // namespace window
