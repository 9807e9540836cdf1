#include "signs/text_file_mode.h"

#include <cstring>

#include "platform/console.h"
#include "platform/data_file.h"
#include "platform/graphics.h"
#include "settings/settings.h"
#include "signs/sign_drawing.h"
#include "signs/sign_screen.h"
#include "signs/signs_state.h"

namespace signs {

namespace {

constexpr char kCarriageReturn = 13;
constexpr char kEndOfText = 26;   // Ctrl-Z

void showNotFound() {
    platform::clrscr();
    platform::gotoxy(1, 1);
    platform::cputs("Text file not\n\r");
    platform::cputs("found.\n\r");
    platform::cputs("Press any key\n\r");
    platform::cputs("to continue..");
    platform::getch();
    platform::clrscr();
}

// Every character of the text in turn; a key is looked at only between two signs.
void playText() {
    const char* text = signsState().textBuffer;
    // The text runs to its first 0 byte: a file that begins with one shows its first
    // position alone, as an empty one does.
    const int length = static_cast<int>(strnlen(text, kTextCapacity));
    platform::cleardevice();
    bool stoppedByKey = false;
    for (int position = 0;;) {
        drawPrompt(2, "ESC for main menu.");
        const char sign[2] = {foldForHand(text[position]), 0};
        drawSigns(sign);
        platform::delay(signPause(sign[0]));
        platform::cleardevice();
        ++position;
        // At the end the playback is over without looking at the keys, so a key typed
        // during the last sign stays for the main menu.
        if (position >= length) break;
        if (platform::kbhit()) {
            stoppedByKey = true;
            break;
        }
    }
    if (stoppedByKey) platform::getch();
}

}  // namespace

bool loadText(const char* fileName) {
    platform::DataFile file(fileName);
    if (!file.isOpen()) return false;
    char (&text)[kTextCapacity + 1] = signsState().textBuffer;
    std::memset(text, 0, sizeof text);
    // Read in pieces: carriage returns take no room in the buffer, so the 7500
    // characters may lie further into the file than 7500 bytes.
    char piece[512];
    int length = 0;
    while (length < kTextCapacity) {
        const std::size_t got = file.read(piece, sizeof piece);
        for (std::size_t i = 0; i < got && length < kTextCapacity; ++i) {
            if (piece[i] == kEndOfText) return true;
            if (piece[i] != kCarriageReturn) text[length++] = piece[i];
        }
        if (got < sizeof piece) break;   // the end of the file, or a read error
    }
    return true;
}

void runTextFile() {
    const std::string name = config::settingsName(config::settings().textFileName);
    if (!loadText(name.c_str())) {
        showNotFound();
        return;
    }
    openSignScreen();
    playText();
    platform::closegraph();
}

}  // namespace signs
