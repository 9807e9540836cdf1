/*
 * Draws the main menu on the text screen, hands it to the shared chooser and runs the chosen item,
 * pass after pass. drawMainMenu fills the chooser's item table, and runMainMenu empties it again
 * before dispatch, so a mode that builds its own menu starts from an empty table. The chosen
 * number lives in ui::state().menuChoice, which Setup also uses. It is both the dispatch key and
 * the next pass's starting highlight. Sign modes open the graphics screen before they run and
 * close it after, and every pass ends back in text mode.
 */
#include "shell/main_menu.h"

#include "dictionary/dictionary_browser.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "setup/setup_screen.h"
#include "shell/exit_program.h"
#include "shell/shell_state.h"
#include "signs/letters_mode.h"
#include "signs/quiz_mode.h"
#include "signs/sign_screen.h"
#include "signs/text_file_mode.h"
#include "signs/words_mode.h"
#include "ui/help_pages.h"
#include "ui/key_input.h"
#include "ui/menu_chooser.h"
#include "ui/ui_state.h"

namespace shell {

namespace {

struct MainMenuItem {
    const char* label;
    int column;
};

constexpr int kMenuRow = 2;
// The chooser numbers items by their place here, 1 to 8, which is what the Choice values below
// rely on; columns are on row kMenuRow.
constexpr MainMenuItem kMainMenuItems[] = {
    {"Letters", 2}, {"Words", 12}, {"Textfile", 20}, {"Quiz", 31},
    {"Dictionary", 38}, {"Setup", 51}, {"Exit", 59}, {"Help-F1", 72},
};

struct FixedText {
    int column;
    int row;
    const char* text;
};

constexpr FixedText kMenuTexts[] = {
    {23, 10, "****  P A L M O R A  ****"},
    {33, 13, "Fingerspelling tutor"},
    {18, 21, "**  Arrow keys to select, then press <enter>.  **"},
    {25, 24, "Free software: see LICENSE and README"},
};

// What chooseMenuItem can hand back: 0 for Esc, 1 to 8 by table position, and the F1 key code,
// which leads to Help just as item 8 does.
enum Choice : std::int16_t {
    kEscape = 0, kLetters = 1, kWords = 2, kTextfile = 3, kQuiz = 4,
    kDictionary = 5, kSetup = 6, kExit = 7, kHelp = 8, kHelpKey = ui::kKeyF1,
};

void drawMainMenu() {
    platform::window(1, 1, 80, 25);
    ui::setTextPair();
    platform::clrscr();
    for (const FixedText& fixed : kMenuTexts) {
        platform::gotoxy(fixed.column, fixed.row);
        platform::cputs(fixed.text);
    }

    ui::clearMenuItems();
    for (const MainMenuItem& item : kMainMenuItems) ui::addMenuItem(kMenuRow, item.column, item.label);
}

// Runs the chosen item to its end; menuChoice is the next pass's start.
void dispatch() {
    std::int16_t& menuChoice = ui::state().menuChoice;
    switch (menuChoice) {
    // Esc does not leave: the next pass starts with the highlight on Exit.
    case kEscape:
        menuChoice = kExit;
        break;
    case kLetters:
        signs::openSignScreen();
        signs::runLetters(state().lettersPromptOption);
        platform::closegraph();
        break;
    case kWords:
        signs::openSignScreen();
        signs::runWords();
        platform::closegraph();
        break;
    case kTextfile:
        signs::runTextFile();   // it enters and leaves graphics itself
        break;
    case kQuiz:
        signs::openSignScreen();
        signs::runQuiz();
        platform::closegraph();
        break;
    case kDictionary:
        platform::clrscr();
        platform::window(1, 1, 80, 25);
        dictionary::runDictionary();
        break;
    case kSetup:
        setup::runSetup();
        menuChoice = kSetup;  // Setup used menuChoice for its own items
        break;
    case kExit:
        // exitProgram never returns, so control never reaches the Help cases below.
        exitProgram();
    case kHelp:
    case kHelpKey:
        ui::showHelp();
        break;
    default:
        break;
    }
}

}  // namespace

void runMainMenu() {
    std::int16_t& menuChoice = ui::state().menuChoice;
    for (;;) {
        drawMainMenu();
        // The previous choice is where the highlight starts; mode 1 is the plain menu rather than
        // the dictionary grid's mode 2.
        menuChoice = ui::chooseMenuItem(menuChoice, 1);
        // Emptied before the item runs, so this menu's labels do not stay in the table that a
        // mode's own menu fills.
        ui::clearMenuItems();
        dispatch();
        // Back to text mode after every item, whether it used graphics or not, before the menu is
        // drawn again.
        platform::restorecrtmode();
    }
}

}  // namespace shell
