#pragma once
// The menu item table (76 entries of label, row and column) and the highlight-bar
// chooser that every menu uses. Labels are owned by the caller and must stay unchanged
// until the table is cleared. chooseMenuItem returns 0 for Esc, the item's number for
// Enter or its first-letter hotkey, 315 for F1; mode 2 is the grid of five columns of
// fifteen, where Left and Right jump a column and the caller's note, when given, is
// called with the highlighted item's index (from 0) whenever the bar is drawn, to show
// what the grid's caller keeps about it (the dictionary's synonyms). The cursor is hidden
// while the chooser waits; Enter and Esc give back the shape it found, F1 and a hotkey
// leave it hidden. A full table takes no more items; an empty one chooses nothing and
// returns 0 at once.
#include <cstdint>

namespace ui {

inline constexpr int kMenuItemCapacity = 76;

void setTextPair();   // textColor on textBackground
void setBarPair();    // barColor on barBackground
void clearMenuItems();
void addMenuItem(int row, int column, const char* label);
using GridNote = void (*)(int index);
std::int16_t chooseMenuItem(int start, int mode, GridNote note = nullptr);
int menuItemCount();

// Start-of-run state: an empty table.
void resetMenuItems();

}  // namespace ui
