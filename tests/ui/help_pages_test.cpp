/*
 * Checks the two help pages that ui::showHelp draws, row by row, and the screen and cursor it
 * leaves. Each run feeds a key script to the piece and yields a snapshot of page one, one of page
 * two and one of the screen left at the end. The cursor it puts back is the shape recorded in
 * ui::state().menuCursorShape, not the one in force when it was called.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "support/program_run.h"
#include "ui/help_pages.h"
#include "ui/ui_state.h"

namespace {

// Empty rows and margins are compared with whole runs of spaces; 80 is the width of a text row.
std::string blanks(std::size_t n) { return std::string(n, ' '); }

using shelltest::paddedRow;

TEST(HelpPages, BothPagesStandAtTheirRowsWithoutScrolling) {
    const auto run = shelltest::runPiece("x x", [] { ui::showHelp(); });
    // Two keys give three snapshots: the first key turns page one, the second leaves page two.
    ASSERT_EQ(run.snapshots.size(), 3u);
    const auto& page1 = run.snapshots[0];
    const auto& page2 = run.snapshots[1];

    EXPECT_EQ(shelltest::rowText(page1, 2, 4, 40), " Palmora   Ver 2.5   05/01/91    pg 1");
    // Each entry gives a row, the column where its text starts, and the text; an entry with no
    // text expects a blank row.
    const struct {
        int row;
        int column;
        const char* text;
    } page1Rows[] = {
        {1, 1, ""},
        {3, 1, ""},
        {4, 1, "Letters:     Press a key, see the sign for that letter."},
        {5, 15, "( Letters  A - Z.  Numbers  1 - 9. )"},
        {6, 1, ""},
        {7, 1, "Words:       Type a word(s) followed by ENTER and see the finger spelling."},
        {9, 1, "Textfile:    View text file specified in Setup via finger spelling."},
        {11, 1, "Quiz:        Program displays a letter for you to identify."},
        {12, 14, "'Beeps' until you get it right.  ESC to quit."},
        {14, 1, "Dictionary:  View signs for actual words. Highlight sign, press <enter>."},
        {15, 18, "(CGA- 2 color  EGA/VGA- 16 colors)"},
        {16, 1, "Setup:       Configure the program to your system. (Colors,speed,size.)"},
        {17, 14, "Refer to PALMO.DOC for details."},
        {19, 1, "Exit:        Quit Palmora and return to DOS."},
        {21, 1, "Help:        View the help screen."},
        {22, 1, ""},
        {23, 1, "**  Use  ESC  key at any time to quit from within any selection. **"},
        {24, 5, "Press <enter> key to continue..."},
        {25, 1, ""},
    };
    for (const auto& r : page1Rows)
        EXPECT_EQ(shelltest::rowText(page1, r.row), paddedRow(r.column, r.text)) << "page 1 row " << r.row;

    EXPECT_EQ(shelltest::rowText(page2, 1), blanks(80));
    const std::string header2 = shelltest::rowText(page2, 2);
    EXPECT_EQ(header2.substr(0, 4), blanks(4));
    // Only the four leading columns are pinned; the header is searched for anywhere after them, so
    // its exact column is left open.
    EXPECT_NE(header2.find(" Palmora   Ver 2.5   05/01/91    pg 2   "), std::string::npos);
    EXPECT_EQ(shelltest::rowText(page2, 4),
              paddedRow(7, "Please refer to PALMO.DOC for detailed information."));
    EXPECT_EQ(shelltest::rowText(page2, 22), blanks(80));
    EXPECT_EQ(shelltest::rowText(page2, 23), paddedRow(3, "Press any key to return to Main Menu.."));
    EXPECT_EQ(shelltest::rowText(page2, 24), blanks(80));
    EXPECT_EQ(shelltest::rowText(page2, 25), blanks(80));
    // The notices name the README and the licence.
    std::string notices;
    // The rows are joined before searching, so the check holds whichever of rows 5 to 21 the names
    // fall on.
    for (int row = 5; row <= 21; ++row) notices += shelltest::rowText(page2, row);
    EXPECT_NE(notices.find("README"), std::string::npos);
    EXPECT_NE(notices.find("LICENSE"), std::string::npos);
}

TEST(HelpPages, AnyKeyTurnsPageOneAndTheCursorComesBackAsTheMenuFoundIt) {
    for (const char* key : {"Esc", "F1", "Enter"}) {
        std::uint16_t after = 0;
        const auto run = shelltest::runPiece(std::string(key) + " Esc", [&] {
            // The recorded menu shape and the shape set next differ, so the final check shows that
            // showHelp restores the recorded one.
            ui::state().menuCursorShape = 0x0B0C;
            platform::setCursorShape(0x0607);
            ui::showHelp();
            after = platform::getCursorShape();
        });
        EXPECT_EQ(run.status, 0) << key;
        ASSERT_EQ(run.snapshots.size(), 3u) << key;
        EXPECT_EQ(shelltest::rowText(run.snapshots[1], 4, 7, 57),
                  "Please refer to PALMO.DOC for detailed information.") << key;
        EXPECT_TRUE(run.snapshots[0].model.text.cursorHidden()) << key;
        EXPECT_TRUE(run.snapshots[1].model.text.cursorHidden()) << key;
        EXPECT_EQ(after, 0x0B0C) << key;
        // Left cleared in the colours in force.
        for (int row = 1; row <= 25; ++row)
            EXPECT_EQ(shelltest::rowText(run.snapshots[2], row), blanks(80)) << key << row;
    }
}

}  // namespace
