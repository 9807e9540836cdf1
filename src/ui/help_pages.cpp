/*
 * Shows two help pages on the full 80 by 25 text screen with the cursor hidden. Each page clears
 * the screen, writes its header on row 2, writes its texts one after another from row 4, then
 * waits for one key. Afterwards the cursor shape that the menu chooser recorded is put back and
 * the screen is cleared, so the caller must redraw.
 */
#include "ui/help_pages.h"

#include <cstddef>

#include "platform/console.h"
#include "ui/key_input.h"
#include "ui/ui_state.h"

namespace ui {

namespace {

// Page 1 fills rows 4 to 24 and page 2 rows 4 to 23 exactly: no line may reach
// column 80, or it would wrap and the page would scroll.
constexpr const char* kPage1Header =
    " Palmora   Ver 2.5   05/01/91    pg 1   Free software by the Palmora authors";

// Each text carries its own \n\r pair: \n moves down a row and \r returns to column 1. A text
// without them, like the ESC reminder, is followed on the same row by the next text.
constexpr const char* kPage1Texts[] = {
    "Letters:     Press a key, see the sign for that letter.\n\r",
    "              ( Letters  A - Z.  Numbers  1 - 9. )\n\r\n\r",
    "Words:       Type a word(s) followed by ENTER and see the finger spelling.\n\r\n\r",
    "Textfile:    View text file specified in Setup via finger spelling.\n\r\n\r",
    "Quiz:        Program displays a letter for you to identify.\n\r",
    "             'Beeps' until you get it right.  ESC to quit.\n\r\n\r",
    "Dictionary:  View signs for actual words. Highlight sign, press <enter>.\n\r",
    "                 (CGA- 2 color  EGA/VGA- 16 colors)\n\r",
    "Setup:       Configure the program to your system. (Colors,speed,size.)\n\r",
    "             Refer to PALMO.DOC for details.\n\r\n\r",
    "Exit:        Quit Palmora and return to DOS.\n\r\n\r",
    "Help:        View the help screen.\n\r\n\r",
    "**  Use  ESC  key at any time to quit from within any selection. **",
    "\n\r    Press <enter> key to continue...",
};

// Printed from column 5, one column further in than page 1's header.
constexpr const char* kPage2Header =
    "** Palmora   Ver 2.5   05/01/91    pg 2   The Palmora authors";

// Rows 5 to 21: seventeen lines.
constexpr const char* kPage2Texts[] = {
    "     Please refer to PALMO.DOC for detailed information.\n\r",
    "\n\r",
    "     Palmora is a tutor for fingerspelling. It shows the hand sign of the\n\r",
    "     manual alphabet for every letter and digit, for the right or the left\n\r",
    "     hand, spells typed words and text files sign by sign, quizzes you on\n\r",
    "     the letters, and shows whole-word signs from its dictionary.\n\r",
    "\n\r",
    "     The README that comes with Palmora explains every mode of the main\n\r",
    "     menu and every item of Setup.\n\r",
    "\n\r",
    "     Palmora is free software: you may use, copy, change and share it.\n\r",
    "     Its licence is in the file LICENSE that comes with it. It comes with\n\r",
    "     no warranty of any kind.\n\r",
    "\n\r",
    "     In every menu the arrow keys move the bar, <enter> or an item's first\n\r",
    "     letter chooses it, ESC leaves and F1 shows these pages.\n\r",
    "\n\r",
    "\n\r",
    "\n\r  Press any key to return to Main Menu..\n\r",
};

// The array is taken by reference, so N comes from the array itself. The texts are written back to
// back with no positioning between them, so their own line breaks alone lay out the page.
template <std::size_t N>
void showPage(int headerColumn, const char* header, int textColumn, const char* const (&texts)[N]) {
    platform::clrscr();
    platform::gotoxy(headerColumn, 2);
    platform::cputs(header);
    // Only the first text is placed by gotoxy. With textColumn 2, page 2 begins at column 2 of row
    // 4, and each later line starts at column 1 after a \r.
    platform::gotoxy(textColumn, 4);
    for (const char* text : texts) platform::cputs(text);
    readKey();   // any key turns the page
}

}  // namespace

void showHelp() {
    // Hidden before drawing, so the cursor does not show on the pages while they wait.
    platform::setCursorShape(platform::hiddenCursorShape);
    // The whole screen becomes the window, so gotoxy and clrscr use screen coordinates even when a
    // pop-up has left a smaller window.
    platform::window(1, 1, 80, 25);
    showPage(4, kPage1Header, 1, kPage1Texts);
    showPage(5, kPage2Header, 2, kPage2Texts);
    // Restores the shape the chooser found when it last started. This is not necessarily the shape
    // in force just before the help.
    platform::setCursorShape(state().menuCursorShape);
    // Clears so that nothing of page 2 stays under the caller's redraw.
    platform::clrscr();
}

}  // namespace ui
