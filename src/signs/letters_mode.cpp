#include "signs/letters_mode.h"

#include "platform/graphics.h"
#include "shell/key_input.h"
#include "shell/shell_state.h"
#include "signs/sign_drawing.h"
#include "signs/sign_screen.h"

namespace signs {

namespace {

constexpr char kPrompt[] = "Type letter or digit,  ESC - main menu.";

void drawPromptLine(char current) {
    const std::int16_t option = shell::state().lettersPromptOption;
    if (option != 0 && option != 1) return;
    drawPrompt(2, kPrompt);
    if (option == 0) {
        // Before the first key the current character is 0: an empty echo.
        const char echo[2] = {toUpperAscii(current), 0};
        drawPrompt(signLayout().echoX, echo);
    }
}

shell::KeyCode readAcceptedKey() {
    for (;;) {
        const shell::KeyCode key = shell::readKey();
        if (key == shell::kKeyEsc || (key >= '!' && key <= 'z')) return key;
    }
}

}  // namespace

void runLetters() {
    char current[2] = {0, 0};
    while (current[0] != shell::kKeyEsc) {
        drawPromptLine(current[0]);
        current[0] = foldForHand(static_cast<char>(readAcceptedKey()));
        // Esc is drawn too: it has no sign, so the mode ends on a cleared screen.
        platform::cleardevice();
        drawSigns(current);
    }
}

}  // namespace signs
