#pragma once
// The two help pages, each until a key; the caller redraws its own screen afterwards.

namespace ui {

void showHelp();

}  // namespace ui
