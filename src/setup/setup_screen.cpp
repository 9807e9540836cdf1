/*
 * Runs the Setup screen and prints its values. Each pass of runSetup redraws the whole screen,
 * values included, and lets the chooser pick an item. The bar starts on the item chosen last time.
 * The item goes to its pop-up editor, or F1 goes to help. The item number is left in
 * ui::state().menuChoice, and the list editors start from that entry. Esc ends the loop, and a Y/N
 * key decides whether the record in memory is written to the file.
 */
#include "setup/setup_screen.h"

#include "platform/console.h"
#include "settings/settings.h"
#include "setup/name_tables.h"
#include "setup/value_editors.h"
#include "ui/help_pages.h"
#include "ui/key_input.h"
#include "ui/menu_chooser.h"
#include "ui/popup_frame.h"
#include "ui/ui_state.h"

namespace setup {

namespace {

// Must match setupLabels and the cases 1-13 in editItem.
constexpr int kItemCount = 13;

// Every label begins with a blank, so no letter key chooses an item on this screen.
const char* const setupLabels[kItemCount] = {
    " Text Color ",          " Text Background ", " Bar Color ",
    " Bar Background ",      " Hand Color ",      " Hand Background ",
    " Words - more than 1 ", " Text File Name ",  " Hand Size ",
    " Display - Seconds ",   " Graphics Adapter ", " Hands - R or L",
    " Dictionary ",
};

// The frame's rectangle in screen coordinates; positions below are inside it.
constexpr int kLeft = 15, kTop = 3, kRight = 58, kBottom = 22;
constexpr int kTitleX = 11, kTitleY = 2;

void writeAt(int x, int y, const char* text) {
    platform::gotoxy(x, y);
    platform::cputs(text);
}

// The window is first set back to the full screen, because every editor leaves it on its own
// pop-up.
void drawScreen() {
    platform::window(1, 1, 80, 25);
    ui::setTextPair();
    platform::clrscr();
    writeAt(25, 2, "***  P A L M O R A  ***");
    writeAt(18, 24, "**  Arrow keys to select, then press <enter>.  **");
    ui::openPopup(kLeft, kTop, kRight, kBottom);
    platform::gotoxy(kTitleX, kTitleY);
    ui::setBarPair();
    platform::cputs(" C O N F I G U R E !");
    ui::setTextPair();
    ui::clearMenuItems();
    for (int item = 1; item <= kItemCount; ++item)
        ui::addMenuItem(item + 3, 2, setupLabels[item - 1]);
    writeAt(7, 18, "  Press  ESC  when finished.");
    showSetupValues();
}

// The chosen item's label in bar colours where the title stood, while its editor runs.
void showChosenLabel(int item) {
    // Twenty-two blanks cover both the 20-character title and the longest label, " Words - more
    // than 1 ", which is 21 characters.
    writeAt(kTitleX, kTitleY, "                      ");
    ui::setBarPair();
    writeAt(kTitleX, kTitleY, setupLabels[item - 1]);
}

void editItem(int item) {
    config::Settings& s = config::settings();
    // Driver 1 is the CGA entry of the adapter list.
    const bool cga = s.graphDriver == 1;
    int r = 0;
    switch (item) {
    case 1:
        // The list starts at colour 0, so entry n is colour n - 1; the text background cannot be
        // picked.
        if ((r = chooseColor(0, s.textBackground)) != 0) s.textColor = static_cast<std::int16_t>(r - 1);
        break;
    case 2:
        // Leaving out the text colour and the bar background keeps the text readable and the two
        // backgrounds apart.
        if ((r = chooseBackgroundColor(s.textColor, s.barBackground)) != 0)
            s.textBackground = static_cast<std::int16_t>(r - 1);
        break;
    case 3:
        if ((r = chooseColor(0, s.barBackground)) != 0) s.barColor = static_cast<std::int16_t>(r - 1);
        break;
    case 4:
        if ((r = chooseBackgroundColor(s.barColor, s.textBackground)) != 0)
            s.barBackground = static_cast<std::int16_t>(r - 1);
        break;
    case 5:
        // On CGA the entry is the palette entry; the other list starts at colour 1,
        // so its entry number is the colour itself.
        r = cga ? chooseCgaHandColor() : chooseColor(1, s.handBackground);
        if (r != 0) s.handColor = static_cast<std::int16_t>(r);
        break;
    case 6:
        if (cga) {
            showCgaBackgroundNote();
            // On CGA no list is shown: the background is always set to black.
            s.handBackground = 0;
        } else if ((r = chooseColor(0, s.handColor)) != 0) {
            s.handBackground = static_cast<std::int16_t>(r - 1);
        }
        break;
    case 7:
        r = chooseWordsMode();
        if (r == 1 || r == 2) {
            s.wordsMode = static_cast<std::int16_t>(r);
            // A new words mode also resets the hand size: 1 on CGA, 2 elsewhere.
            s.handSize = cga ? 1 : 2;
        }
        break;
    case 8: enterName(1); break;
    case 9: enterHandSize(); break;
    case 10: enterDisplaySeconds(); break;
    case 11: chooseAdapter(); break;
    case 12:
        r = chooseHandSide();
        // Entry 1 (RIGHT) stores 0 and entry 2 (LEFT) stores 1.
        if (r == 1 || r == 2) s.handSide = static_cast<std::int16_t>(r - 1);
        break;
    case 13: enterName(2); break;
    default: break;
    }
}

}  // namespace

void runSetup() {
    std::int16_t& choice = ui::state().menuChoice;
    int next = 1;
    for (;;) {
        drawScreen();
        // The result is 0 for Esc, an item number 1-13, or ui::kKeyF1. It is stored in menuChoice
        // before any editor runs.
        choice = ui::chooseMenuItem(next, 1);
        const int result = choice;
        // Only a real item replaces the title; F1 leaves the title as it is.
        if (result >= 1 && result <= kItemCount) showChosenLabel(result);
        next = result;
        ui::setTextPair();
        // The item table is emptied here because the editors expect it empty, and drawScreen fills
        // it again.
        ui::clearMenuItems();
        if (result == 0) break;
        if (result == ui::kKeyF1) {
            ui::showHelp();
        } else {
            editItem(result);
        }
    }
    ui::setBarPair();
    writeAt(6, 18, "  Save new config file. Y/N ?");
    const int answer = platform::getch();
    // Any other key leaves the file unchanged, but the edited values stay in memory.
    if (answer == 'Y' || answer == 'y') config::saveSettings();
    platform::clrscr();
}

void showSetupValues() {
    const config::Settings& s = config::settings();
    const bool cga = s.graphDriver == 1;
    // On CGA both hand values are palette entries, so both hand lines use the CGA names.
    const auto handColorName = cga ? cgaColorName : colorName;
    writeAt(27, 4, colorName(s.textColor));
    writeAt(27, 5, colorName(s.textBackground));
    writeAt(27, 6, colorName(s.barColor));
    writeAt(27, 7, colorName(s.barBackground));
    writeAt(27, 8, handColorName(s.handColor));
    writeAt(27, 9, handColorName(s.handBackground));
    platform::gotoxy(27, 10);
    platform::cprintf("%d", static_cast<int>(s.wordsMode));
    writeAt(27, 11, config::settingsName(s.textFileName).c_str());
    platform::gotoxy(27, 12);
    platform::cprintf("%d", static_cast<int>(s.handSize));
    platform::gotoxy(27, 13);
    // The quotient is single precision, promoted to double for the format as C does.
    platform::cprintf("%.1f", static_cast<double>(static_cast<float>(s.displayMs) / 1000.0f));
    // Driver 1, 3 or 9 prints CGA, EGA or VGA; a number outside 0-9 prints "?".
    writeAt(27, 14, adapterName(s.graphDriver));
    writeAt(27, 15, handSideName(s.handSide));
    writeAt(27, 16, config::settingsName(s.dictionaryName).c_str());
}

}  // namespace setup
