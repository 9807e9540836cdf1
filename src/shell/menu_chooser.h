#pragma once
// The menu item table (76 entries of label, row and column) and the highlight-bar
// chooser that every menu uses. Labels are owned by the caller and must stay unchanged
// until the table is cleared. chooseMenuItem returns 0 for Esc, the item's number for
// Enter or its first-letter hotkey, 315 for F1; mode 2 is the dictionary grid, whose
// item i is dictionary entry i (its synonyms show on row 20). The cursor is hidden
// while the chooser waits; Enter and Esc give back the shape it found, F1 and a hotkey
// leave it hidden. A full table takes no more items; an empty one chooses nothing and
// returns 0 at once.
#include <cstdint>

namespace shell {

inline constexpr int kMenuItemCapacity = 76;

void setTextPair();   // textColor on textBackground
void setBarPair();    // barColor on barBackground
void clearMenuItems();
void addMenuItem(int row, int column, const char* label);
std::int16_t chooseMenuItem(int start, int mode);
int menuItemCount();

// Start-of-run state: an empty table.
void resetMenuItems();

}  // namespace shell
