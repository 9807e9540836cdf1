#pragma once
// Start-of-run state of the configuration: the settings record back to 42 zero bytes
// and the pop-up save area emptied.

namespace config {

void resetConfig();

}  // namespace config
