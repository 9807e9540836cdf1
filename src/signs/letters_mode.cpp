#include "signs/letters_mode.h"

#include "platform/graphics.h"
#include "signs/sign_drawing.h"
#include "signs/sign_screen.h"
#include "ui/key_input.h"

namespace signs {

namespace {

constexpr char kPrompt[] = "Type letter or digit,  ESC - main menu.";

void drawPromptLine(std::int16_t option, char current) {
    if (option != 0 && option != 1) return;
    drawPrompt(2, kPrompt);
    if (option == 0) {
        // Before the first key the current character is 0: an empty echo.
        const char echo[2] = {toUpperAscii(current), 0};
        drawPrompt(signLayout().echoX, echo);
    }
}

ui::KeyCode readAcceptedKey() {
    for (;;) {
        const ui::KeyCode key = ui::readKey();
        if (key == ui::kKeyEsc || (key >= '!' && key <= 'z')) return key;
    }
}

}  // namespace

void runLetters(std::int16_t promptOption) {
    char current[2] = {0, 0};
    while (current[0] != ui::kKeyEsc) {
        drawPromptLine(promptOption, current[0]);
        current[0] = foldForHand(static_cast<char>(readAcceptedKey()));
        // Esc is drawn too: it has no sign, so the mode ends on a cleared screen.
        platform::cleardevice();
        drawSigns(current);
    }
}

}  // namespace signs
