// The window's Host in-process, on SDL's dummy video driver: key events queued while
// the program pauses come out in order, F11 never reaches the program, a close
// request ends the program with code 0, and a pause lasts as long as asked.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "frontends/window/window_host.h"
#include "frontends/window/window_screen.h"
#include "platform/program_exit.h"

namespace window {
namespace {

// The event stays in SDL's queue until the host next handles events; the tests push everything
// before calling pause or waitKey.
void pushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

// The event is zeroed and at most size - 1 bytes are copied, so the last byte stays 0 and overlong
// text is cut rather than left unterminated.
void pushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

class WindowHostTest : public testing::Test {
protected:
    void SetUp() override {
        // Set before SDL_Init, which picks its drivers at initialisation, so the tests need no
        // real display or sound device.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        screen_ = std::make_unique<WindowScreen>();
        host_ = std::make_unique<WindowHost>(*screen_);
        // Drops whatever SDL or the window's creation queued, so each test's queue holds only the
        // events it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // The host was built on *screen_, so it goes first; SDL_Quit comes after both are gone.
        host_.reset();
        screen_.reset();
        SDL_Quit();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }
    platform::PcModel model_;
    std::unique_ptr<WindowScreen> screen_;
    std::unique_ptr<WindowHost> host_;
};

// F11 and the text "b" are pushed but have no word among the expected ones. peekKey leaves its key
// queued, so the first waitKey returns the same word.
TEST_F(WindowHostTest, KeysTypedDuringAPauseComeOutInOrderAndF11IsTheWindows) {
    pushText("a");
    pushKey(SDLK_F11);
    pushKey(SDLK_UP);
    pushKey(SDLK_b, KMOD_LALT);
    pushText("b");                 // Alt+B's own text: dropped
    pushKey(SDLK_RETURN);
    const auto start = std::chrono::steady_clock::now();
    // The 30 ms count even though events are already queued: the elapsed time is checked below.
    host_->pause(model_, 30);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(30));
    EXPECT_EQ(host_->peekKey(model_), std::optional<platform::BiosKey>(0x1E61));
    EXPECT_EQ(host_->waitKey(model_), 0x1E61);
    EXPECT_EQ(host_->waitKey(model_), 0x4800);
    EXPECT_EQ(host_->waitKey(model_), 0x3000);
    EXPECT_EQ(host_->waitKey(model_), 0x1C0D);
    EXPECT_EQ(host_->peekKey(model_), std::nullopt);
}

TEST_F(WindowHostTest, AClosedWindowEndsTheProgramWithCodeZeroAtItsNextWait) {
    pushText("x");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit comes after the text "x", yet pause or waitKey must throw. FAIL is reached only if
    // neither does.
    try {
        host_->pause(model_, 10);
        host_->waitKey(model_);
        FAIL() << "the program went on after the window was closed";
    } catch (const platform::ProgramExit& e) {
        EXPECT_EQ(e.code, 0);
    }
    // closed() still reports the close after the exception has been caught.
    EXPECT_TRUE(host_->closed());
}

}  // namespace
}  // namespace window
