// The bell: a tone through SDL audio (its dummy device here), paused once played, and
// silence without a complaint where no audio device opens.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "frontends/window/bell_tone.h"

namespace window {
namespace {

// The bell's own clock, moved by the test: what the bell reckons does not depend on
// how long the test waits between two lines.
std::uint64_t fakeTicks = 0;

TEST(WindowBell, ATonePlaysForAShortWhileAndTheDeviceRestsAfterIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        fakeTicks = 1000;
        BellTone bell([] { return fakeTicks; });
        EXPECT_EQ(bell.settle(), std::nullopt);   // nothing rung, no device opened
        bell.ring();
        const auto left = bell.settle();
        ASSERT_TRUE(left.has_value()) << SDL_GetError();
        // The tone's 150 ms and the device's buffer.
        EXPECT_GE(*left, 150u);
        EXPECT_LE(*left, 1000u);
        fakeTicks += *left;
        // Once its time has passed the device rests as soon as it has played what it
        // was given, which the dummy driver does in real time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (bell.settle() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(bell.settle(), std::nullopt);
    }
    unsetenv("SDL_AUDIODRIVER");
}

TEST(WindowBell, WithoutAnAudioDeviceTheBellIsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        BellTone bell;
        bell.ring();
        bell.ring();
        EXPECT_EQ(bell.settle(), std::nullopt);
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace window
