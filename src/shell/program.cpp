/*
 * Starts one run of the program. Every module is reset, and then the arguments choose either the
 * practice or the main menu. Neither path returns normally: each ends through the program-exit
 * path. The exit code handed back is the one carried by the caught platform::ProgramExit. Settings
 * are loaded before the menu, and so is the dictionary. The start-up cursor shape is saved before
 * any screen is opened, so that exitProgram can restore it.
 */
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
#include "platform/graphics.h"
#include "practice/practice_mode.h"
#include "practice/practice_state.h"
#include "practice/word_list.h"
#include "shell/exit_program.h"
#include "signs/sign_screen.h"
#include "ui/ui_state.h"

namespace shell {

// Each module goes back to its start-of-run state, so a later run in the same process sees nothing
// left over from an earlier one.
void resetProgram() {
    platform::resetPlatform();
    fonts::resetFonts();
    config::resetSettings();
    ui::resetUi();
    dictionary::resetDictionary();
    signs::resetSigns();
    practice::resetPractice();
    resetShell();
}

namespace {

// The practice in place of the main menu. A word list that cannot be used ends the
// program before anything else is shown; the dictionary is loaded only when its words
// join the built-in list.
[[noreturn]] void startPractice(const PracticeRequest& request) {
    practice::loadWordsOrEnd(request.wordList);
    config::loadSettings();
    // Only without a FILE do the dictionary's words join the built-in ones, each entry's word
    // added in table order.
    if (!request.wordList) {
        dictionary::loadDictionary();
        const dictionary::DictionaryState& words = dictionary::state();
        for (int i = 0; i < words.dictionaryCount; ++i) practice::addWord(dictionary::fieldText(words.table[i].word));
    }
    // Saved before the sign screen opens, so exitProgram gives back the shape found at start.
    ui::state().startupCursorShape = platform::getCursorShape();
    signs::openSignScreen();
    practice::runPractice();
    platform::closegraph();
    exitProgram();
}

[[noreturn]] void startAndRun(const std::vector<std::string>& args) {
    // Read before the branch, so Letters gets the command-line number however the run goes on.
    state().lettersPromptOption = lettersPromptOptionFrom(args);
    // startPractice never comes back, so a practice request skips everything below.
    if (const PracticeRequest practice = practiceRequestFrom(args); practice.wanted) startPractice(practice);
    config::loadSettings();
    dictionary::loadDictionary();
    ui::UiState& ui = ui::state();
    ui.startupCursorShape = platform::getCursorShape();
    // Each run starts the chooser from 0 rather than from a previous run's choice.
    ui.menuChoice = 0;
    runMainMenu();
}

}  // namespace

int runProgram(platform::Host& host, const std::vector<std::string>& args) {
    platform::setHost(&host);
    resetProgram();
    // startAndRun only ends by a ProgramExit, whose code is returned.
    try {
        startAndRun(args);
    } catch (const platform::ProgramExit& e) {
        return e.code;
    }
}

}  // namespace shell
