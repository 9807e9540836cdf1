#pragma once
// What every sign mode does alike: fold a character for the hand in the settings,
// draw one text as signs or as a prompt line, and the pause after a sign.
//
// The hand-sign font holds the right-hand signs under the capitals and the left-hand
// signs under the small letters, so folding chooses the hand: handSide 0 (right)
// gives the capital, any other value the small letter. Only the ASCII letters change.
namespace signs {

char toUpperAscii(char c);
char toLowerAscii(char c);
bool isAsciiLetter(int c);
char foldForHand(char c);

// text in the sign style, centred at (handX, handY); spaces take their width.
void drawSigns(const char* text);
// text in the prompt style with the left end of its origin line at (x, promptY).
void drawPrompt(int x, const char* text);

// How long a sign stays in a sequence: displayMs, a space half as long again
// (truncated to a whole millisecond).
unsigned signPause(char c);

}  // namespace signs
