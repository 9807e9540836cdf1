#pragma once
// Start-of-run state for the whole platform: a fresh model, no graphics, no pending
// error, no registered drivers. The program entry calls it before each run.

namespace platform {

void resetPlatform();

}  // namespace platform
