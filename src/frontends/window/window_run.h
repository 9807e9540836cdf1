#pragma once
// Everything an executable does around a program run in a window: it opens the
// window, runs the program through a WindowHost and closes the window on every way
// out. Returns the exit status for main: the program's code (0 when the user closed
// the window); 1 with a message on standard error when no window can be opened (no
// display) or the run failed with an exception. After a non-zero code the window
// keeps the text screen, where the program left its reason, until a key is pressed
// or the window is closed.
#include <functional>

#include "platform/host.h"

namespace window {

int runInWindow(const std::function<int(platform::Host&)>& program);

}  // namespace window
