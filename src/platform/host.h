#pragma once
// What a frontend gives the PC: it shows the model, supplies keys and time, sounds
// the bell. The platform calls the Host only when the program waits (a key read,
// kbhit, delay), so a frontend never draws program content itself.
#include <cstdint>
#include <optional>

#include "screen_model.h"

namespace platform {

// A key as the PC keyboard BIOS gives it: scan code in the high byte, character
// (0 for a key without one) in the low byte.
using BiosKey = std::uint16_t;

class Host {
public:
    virtual ~Host() = default;

    // The program blocks for a key: show the model, wait, take the key and return it.
    virtual BiosKey waitKey(const PcModel& model) = 0;
    // The key waiting, if any; the model is shown first and the key is not taken.
    virtual std::optional<BiosKey> peekKey(const PcModel& model) = 0;
    // Let ms milliseconds pass, the model shown.
    virtual void pause(const PcModel& model, unsigned ms) = 0;
    virtual void bell() = 0;
    // Seconds since 1970 (the time of day the program reads).
    virtual std::int64_t timeOfDay() = 0;
    // The adapter that detection finds: 1 CGA, 3 EGA, 9 VGA, negative when none.
    virtual int detectedAdapter() = 0;

    // Notices of graphics mode changes, for frontends and traces that follow them.
    virtual void graphicsOn(int /*driver*/, int /*mode*/) {}
    virtual void graphicsError(int /*code*/) {}
    virtual void graphicsOff() {}
};

// The host the platform talks to; set by the program entry before anything runs.
void setHost(Host* host);
Host& host();

}  // namespace platform
