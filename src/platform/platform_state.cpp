#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

#include "platform/graphics_state.h"
#include "platform/host.h"
#include "platform/screen_model.h"

namespace platform {

namespace {
Host* currentHost = nullptr;
}

void setHost(Host* h) { currentHost = h; }

Host& host() {
    // Running the program without a frontend is a wiring mistake, not a user error:
    // say so plainly instead of dereferencing nothing.
    if (currentHost == nullptr) {
        std::fputs("palmora: the platform was used before a host was set\n", stderr);
        std::abort();
    }
    return *currentHost;
}

void resetPlatform() {
    resetPc();
    resetGraphicsLibrary();
}

}  // namespace platform
