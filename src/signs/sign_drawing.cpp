/*
 * Helpers shared by the sign modes. They fold ASCII case according to the hand setting, draw text
 * in the sign style or the prompt style set just before it, and give the pause for each sign.
 */
#include "signs/sign_drawing.h"

#include "fonts/text_drawing.h"
#include "settings/settings.h"
#include "signs/sign_screen.h"

namespace signs {

char toUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

char toLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isAsciiLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// handSide 0 folds to capitals; any other value folds to small letters.
char foldForHand(char c) { return config::settings().handSide == 0 ? toUpperAscii(c) : toLowerAscii(c); }

void drawSigns(const char* text) {
    useSignStyle();
    fonts::outtextxy(signLayout().handX, signLayout().handY, text);
}

void drawPrompt(int x, const char* text) {
    usePromptStyle();
    fonts::outtextxy(x, signLayout().promptY, text);
}

unsigned signPause(char c) {
    const unsigned ms = config::settings().displayMs;
    // With displayMs 1000 a space stays 1500 ms; with 999 it stays 2997/2 = 1498, because unsigned
    // division truncates.
    return c == ' ' ? ms * 3 / 2 : ms;
}

}  // namespace signs
