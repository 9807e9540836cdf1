#pragma once
// The graphics library's own state beside the screen model: which driver images are
// registered, the pending error and the session counter.
namespace platform {

struct GraphicsLibraryState {
    bool cgaImageRegistered = false;
    bool egaVgaImageRegistered = false;
    int pendingError = 0;          // what graphresult reports next
    unsigned session = 0;          // successful initgraph calls so far
};

GraphicsLibraryState& graphicsLibrary();

// Forgets registered drivers and the pending error. The session counter is not
// reset: it only ever grows within a process, so a font cached in an earlier run's
// session can never pass for one read in the current session.
void resetGraphicsLibrary();

}  // namespace platform
