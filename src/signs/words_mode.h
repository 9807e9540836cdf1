#pragma once
// Words mode: a line typed in a small editor on the sign screen, then spelled one sign
// at a time (wordsMode 1) or shown as one row of signs (any other value), until Esc.
//
// Called with the sign screen open; returns with it open. While a line is shown no key
// is read: keys typed meanwhile wait for the editor. The line holds 35 characters on
// CGA (graphDriver 1) and 40 otherwise, and is drawn from x 80 (CGA) or 155 on the
// prompt line.
#include <span>

#include "ui/key_input.h"

namespace signs {

// The longest line on any adapter, and the room it takes with its terminator.
inline constexpr int kWordsLineMax = 40;
inline constexpr int kWordsLineSize = kWordsLineMax + 1;

void runWords();
void spellWords();        // one sign after another, a space half as long again
void showWholeWords();    // the whole line as one row of signs, for displayMs

// Edits line in place, drawn at (x, y) over what is on the screen, until Enter or Esc,
// which it returns. Keys 30 to 122 are appended while the line is shorter than
// maxLength; Backspace drops the last one, clears the screen and redraws the line.
// maxLength is kept within the room line has for characters before its terminator.
ui::KeyCode editSignLine(int x, int y, std::span<char> line, int maxLength);

}  // namespace signs
