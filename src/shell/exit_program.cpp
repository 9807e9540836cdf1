/*
 * Puts the text screen back as the program found it and ends the run with code 0: full-screen
 * window, start-up cursor shape, colour 7 on 0, then a cleared screen.
 */
#include "shell/exit_program.h"

#include "platform/console.h"
#include "platform/program_exit.h"
#include "ui/ui_state.h"

namespace shell {

void exitProgram() {
    platform::window(1, 1, 80, 25);
    platform::setCursorShape(ui::state().startupCursorShape);
    platform::textcolor(7);
    platform::textbackground(0);
    platform::clrscr();
    platform::endProgram(0);
}

}  // namespace shell
