#include "platform/platform.h"

#include "platform/host.h"

namespace platform {

namespace {
Host* currentHost = nullptr;
}

void setHost(Host* h) { currentHost = h; }
Host& host() { return *currentHost; }

void resetPlatform() {}

}  // namespace platform
