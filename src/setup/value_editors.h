#pragma once
// The pop-up editors of the Setup screen, one per kind of setting. Each opens its
// pop-up to the right of the Setup frame, closes it before it returns on every path,
// and leaves the text window set to the pop-up's rectangle (the caller redraws). They
// expect the text pair as the current colours and the menu item table empty. None
// shows an error: a refused entry or value keeps the user in the editor, Esc leaves
// it without a change.
//
// The lists return 0 for Esc, else the number of the chosen entry; F1 (or a refused
// entry) keeps the list open, F1 with the bar back on the first entry, a refused entry
// with the bar left on it. A list starts on the entry numbered by the widgets' menuChoice
// (the Setup screen leaves its item number there) and keeps its current entry there;
// the word-mode and hand lists start on their first entry each time.
namespace setup {

// Text backgrounds 0-7 as entries 1-8 (entry n is colour n - 1); never returns the
// entry of refusedA or refusedB.
int chooseBackgroundColor(int refusedA, int refusedB);
// Colours firstColor (0 or 1) to 15; entry n is colour firstColor + n - 1. Never
// returns the entry of refusedColor.
int chooseColor(int firstColor, int refusedColor);
// The three drawing colours of CGA palette 0: entries 1-3 are its entries 1-3.
int chooseCgaHandColor();
// 1 "1 hand", 2 "more than 1". Empties the menu item table first.
int chooseWordsMode();
// 1 "RIGHT", 2 "LEFT". Empties the menu item table first.
int chooseHandSide();

// "CGA", "EGA" or "VGA" sets graphDriver, graphMode, handSize, handColor and
// handBackground at once. An adapter better than the detected one is refused: its
// values stay in the record and the list shows again, and Esc leaves only once the
// adapter in force is not better than the detected one. When detection finds no
// adapter at all there is nothing to judge by: every entry is accepted and Esc
// leaves as in any list, so the user is never held in the list.
void chooseAdapter();

// A note that black is the only CGA background; waits for one key.
void showCgaBackgroundNote();

// Typed values, shown with the start-up cursor. A value out of range clears the
// field for another try; the field ends itself when it is full.
void enterHandSize();        // 1-12 into handSize
void enterDisplaySeconds();  // 0.1-15.0 seconds into displayMs
// which 1: the text file name, up to 12 characters; any other value: the dictionary
// name, up to 4. Letters, digits and "."; stored as typed, possibly empty.
void enterName(int which);

}  // namespace setup
