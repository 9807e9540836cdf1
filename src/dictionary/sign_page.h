#pragma once
// The sign page of one dictionary entry: a 640-pixel-wide graphics screen with the
// entry's sign from the dictionary sign font, centred, and under it the word, its
// synonyms and the two description lines in the 8 x 8 font. Positions by adapter:
//
//   graphDriver   mode used      sign centre   word, description rows (y)
//   3 EGA         graphMode      (300, 150)    310, 322, 334
//   9 VGA         graphMode      (300, 200)    435, 448, 461
//   1 CGA         4 (640x200)    (300, 80)     170, 180, 190    sign (handSize+2)/1 across, /2 down
//   other         graphMode      (300, 80)     170, 180, 190
//
// The sign font is the first three characters of dictionaryName followed by "S.CHR"
// (PAL1: PALS.CHR), found whatever the case of its name on disk. When it is missing,
// cannot be installed, or graphics cannot be entered, openDictionaryScreen says so on
// the cleared text screen, waits for a key and sets dictionaryScreenFailed; the caller
// then goes back to its grid. A name of fewer than three characters names no sign font
// and is reported the same way. A font that is there but refused when selected is
// named on the page in place of the sign.
namespace dictionary {

void openDictionaryScreen();
// Shows entry index (0-based, within the table) and waits for a key; graphics is off
// again when it returns.
void showDictionarySign(int index);

// Forms the sign font's file name from dictionaryName into the state record; false
// when the name is too short to name one.
bool formSignFontName();

}  // namespace dictionary
