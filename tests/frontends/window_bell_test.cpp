// The bell: a tone through SDL audio (its dummy device here), paused once played, and
// silence without a complaint where no audio device opens.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "frontends/window/bell_tone.h"

namespace window {
namespace {

TEST(WindowBell, ATonePlaysForAShortWhileAndTheDeviceRestsAfterIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        BellTone bell;
        EXPECT_EQ(bell.settle(), std::nullopt);   // nothing rung, no device opened
        bell.ring();
        const auto left = bell.settle();
        ASSERT_TRUE(left.has_value()) << SDL_GetError();
        EXPECT_GE(*left, 100u);
        EXPECT_LE(*left, 1000u);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (bell.settle() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(*bell.settle()));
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
