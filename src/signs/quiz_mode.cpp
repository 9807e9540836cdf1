/*
 * Runs the quiz. Each question takes a letter from a small linear congruential generator, draws
 * its sign and reads keys until the right letter or Esc. The generator's state is kept in
 * signsState, so resetSigns brings back its unseeded value of 1. Answers are folded for the hand
 * in the same way the asked letter was chosen, so either case of the right letter matches.
 */
#include "signs/quiz_mode.h"

#include "platform/console.h"
#include "platform/graphics.h"
#include "settings/settings.h"
#include "signs/sign_drawing.h"
#include "signs/sign_screen.h"
#include "signs/signs_state.h"
#include "ui/key_input.h"

namespace signs {

namespace {

// Draws the quiz letter's sign on a cleared screen with one prompt line under it.
void drawQuestion(const char* letter, const char* prompt) {
    platform::cleardevice();
    drawSigns(letter);
    drawPrompt(2, prompt);
}

ui::KeyCode readAnswerKey() {
    for (;;) {
        const ui::KeyCode key = ui::readKey();
        // The <= 127 test keeps extended key codes such as F1 out of the letter check.
        if (key == ui::kKeyEsc || (key <= 127 && isAsciiLetter(key))) return key;
    }
}

}  // namespace

void seedRandom(std::uint16_t seed) { signsState().randomState = seed; }

int nextRandom() {
    std::uint32_t& next = signsState().randomState;
    // Unsigned arithmetic wraps modulo 2^32.
    next = next * 1103515245u + 12345u;
    // Bits 16 to 30 of the new state; for example, a state of 65536 gives 1.
    return static_cast<int>((next / 65536u) % 32768u);
}

// Done in 32 bits: r 32767 gives 851942/32768 = 25, r 1260 gives 32760/32768 = 0 and r 1261 gives
// 1.
int quizLetterIndex(int r) { return static_cast<int>(26 * static_cast<std::int32_t>(r) / 32768); }

void runQuiz() {
    seedRandom(static_cast<std::uint16_t>(platform::timeOfDay()));
    const bool rightHand = config::settings().handSide == 0;
    for (;;) {
        // A capital for the right hand and a small letter otherwise, the same as foldForHand makes
        // of the typed answer.
        const char letter[2] = {static_cast<char>((rightHand ? 'A' : 'a') + quizLetterIndex(nextRandom())), 0};
        drawQuestion(letter, "What Letter? _           ESC - main menu.");
        for (;;) {
            const char answer = foldForHand(static_cast<char>(readAnswerKey()));
            if (answer == ui::kKeyEsc) return;
            if (answer == letter[0]) break;
            drawQuestion(letter, "What Letter? _     Try again.");
            platform::putch(7);
        }
        drawQuestion(letter, "           **  That's Correct -");
        const char confirmation[2] = {toUpperAscii(letter[0]), 0};
        drawPrompt(signLayout().echoX - 40, confirmation);
        platform::delay(config::settings().displayMs);
    }
}

}  // namespace signs
