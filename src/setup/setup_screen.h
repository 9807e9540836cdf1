#pragma once
// The Setup screen: thirteen settings with their values in a frame; Enter edits the
// highlighted one in a pop-up, F1 shows help, Esc asks whether to save "palmo.cfg".

namespace setup {

void runSetup();
void showSetupValues();

}  // namespace setup
