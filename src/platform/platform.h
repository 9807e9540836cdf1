#pragma once
// Start-of-run state for the whole platform: a fresh model, no graphics, no pending
// error, no registered drivers. The program entry calls it before each run. The
// graphics session counter keeps counting, so that nothing cached in an earlier run
// can pass for the current session.

namespace platform {

void resetPlatform();

}  // namespace platform
