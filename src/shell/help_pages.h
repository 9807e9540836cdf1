#pragma once
// The two help pages, each until a key; the caller redraws its own screen afterwards.

namespace shell {

void showHelp();

}  // namespace shell
