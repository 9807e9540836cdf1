// palmo.cfg of any length and content, as the program meets it at start-up: the
// whole program starts from it and opens the Setup screen and the hand colour editor,
// then the sign screen is opened on the settings it loaded (which must be settings
// Setup could have written) and a sign and a prompt are drawn there.
#include <cstddef>
#include <cstdint>

#include "config/settings.h"
#include "config/settings_check.h"
#include "fonts/text_drawing.h"
#include "fuzz_support.h"
#include "platform/platform.h"
#include "shell/program.h"
#include "signs/sign_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::workDirectory();
    fuzzing::writeFile("palmo.cfg", fuzzing::asText(data, size));

    // Keys for a notice about the file (if any) and the missing dictionary, then Setup,
    // its fifth item (Hand Color) and a key in its editor.
    headless::Options options;
    options.keys = "x x S Down Down Down Down Enter Down Enter Esc";
    options.keepSnapshots = false;
    headless::runScripted(options, [](platform::Host& host) { return shell::runProgram(host, {}); });

    fuzzing::runPiece(2, [] {
        config::loadSettings();
        // Whatever the file held, the record in force is one Setup could have written.
        config::Settings loaded = config::settings();
        if (config::repairSettings(loaded) != 0) __builtin_trap();
        signs::openSignScreen();
        signs::useSignStyle();
        fonts::outtextxy(signs::signLayout().handX, signs::signLayout().handY, "A");
        signs::usePromptStyle();
        fonts::outtextxy(0, signs::signLayout().promptY, "Press a letter");
    });
    return 0;
}
