#include "shell/program.h"

#include "dictionary/dictionary_table.h"
#include "fonts/text_drawing.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "settings/settings.h"
#include "shell/command_line.h"
#include "shell/main_menu.h"
#include "shell/shell_state.h"
#include "signs/sign_screen.h"
#include "ui/ui_state.h"

namespace shell {

void resetProgram() {
    platform::resetPlatform();
    fonts::resetFonts();
    config::resetSettings();
    ui::resetUi();
    dictionary::resetDictionary();
    signs::resetSigns();
    resetShell();
}

namespace {

[[noreturn]] void startAndRun(const std::vector<std::string>& args) {
    state().lettersPromptOption = lettersPromptOptionFrom(args);
    config::loadSettings();
    dictionary::loadDictionary();
    ui::UiState& ui = ui::state();
    ui.startupCursorShape = platform::getCursorShape();
    ui.menuChoice = 0;
    runMainMenu();
}

}  // namespace

int runProgram(platform::Host& host, const std::vector<std::string>& args) {
    platform::setHost(&host);
    resetProgram();
    try {
        startAndRun(args);
    } catch (const platform::ProgramExit& e) {
        return e.code;
    }
}

}  // namespace shell
