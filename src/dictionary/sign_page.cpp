#include "dictionary/sign_page.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "dictionary/dictionary_table.h"
#include "fonts/text_drawing.h"
#include "platform/console.h"
#include "platform/data_file.h"
#include "platform/graphics.h"
#include "settings/settings.h"
#include "ui/key_input.h"

namespace dictionary {

namespace {

// The sign page is 640 pixels wide on every adapter: CGA shows it in its two-colour mode.
constexpr int kCgaPageMode = 4;
// The font name keeps the base name's first three characters.
constexpr std::size_t kFontNameStem = 3;

DictionaryPageLayout layoutFor(int graphDriver) {
    switch (graphDriver) {
    case platform::EGA: return {300, 150, 310, 322, 334};
    case platform::VGA: return {300, 200, 435, 448, 461};
    default: return {300, 80, 170, 180, 190};   // CGA, and any driver the table does not know
    }
}

void waitAfterFailure() {
    state().dictionaryScreenFailed = 1;
    platform::getch();
}

void reportShortName() {
    const std::string name = config::settingsName(config::settings().dictionaryName);
    platform::clrscr();
    platform::cprintf("\n\r\n\r  The dictionary name \"%s\" is too short to name its sign font.", name.c_str());
    platform::cputs("\n\r\n\r  A sign font is named after the first three characters of the dictionary name");
    platform::cputs("\n\r  and S.CHR: the dictionary PAL1 has the sign font PALS.CHR.");
    platform::cputs("\n\r\n\r    Press any key to return.");
    waitAfterFailure();
}

void reportMissingFont(const char* name) {
    platform::clrscr();
    platform::cprintf("\n\r\n\r  Can't open support file.  Check name.");
    platform::cprintf("\n\r\n\r  Be sure file is in current directory.");
    platform::cprintf("\n\r      %s", name);
    platform::cprintf("\n\r\n\r    Press any key to return.");
    waitAfterFailure();
}

bool readableFileExists(const char* name) {
    // Found as the PC finds it, whatever the case of its name on disk.
    const std::string found = platform::findDataFile(name);
    return access(found.c_str(), R_OK) == 0;
}

// The entry's text fields, never read past their widths.
std::string text(const auto& field) { return std::string(fieldText(field)); }

void drawSign(const DictionaryEntry& entry, const DictionaryPageLayout& page) {
    const config::Settings& settings = config::settings();
    const DictionaryState& s = state();
    fonts::settextstyle(s.dictionaryFont, 0, 0);
    const int refused = platform::graphresult();
    fonts::settextjustify(1, 1);
    if (settings.graphDriver == platform::CGA)
        fonts::setusercharsize(settings.handSize + 2, 1, settings.handSize + 2, 2);
    else
        fonts::setusercharsize(settings.handSize, 1, settings.handSize, 1);

    if (refused != platform::grOk) {
        // The font file is there but cannot be used: say so where the sign would be,
        // rather than show its code as a lone character.
        const std::string message = std::string("Sign font ") + s.signFontName + " cannot be used: " +
                                    platform::grapherrormsg(refused);
        fonts::settextstyle(0, 0, 1);
        fonts::outtextxy(page.signX, page.signY, message.c_str());
        return;
    }
    const char sign[2] = {static_cast<char>(entry.signCode), '\0'};
    fonts::outtextxy(page.signX, page.signY, sign);
}

void drawTexts(const DictionaryEntry& entry, const DictionaryPageLayout& page) {
    fonts::settextjustify(0, 0);
    fonts::settextstyle(0, 0, 1);
    fonts::outtextxy(10, page.wordY, text(entry.word).c_str());
    const std::string synonyms = text(entry.synonyms);
    if (!synonyms.empty()) {
        fonts::outtextxy(175, page.wordY, "Syns: ");
        fonts::outtextxy(235, page.wordY, synonyms.c_str());
    }
    fonts::outtextxy(1, page.description1Y, text(entry.description1).c_str());
    fonts::outtextxy(1, page.description2Y, text(entry.description2).c_str());
}

}  // namespace

bool formSignFontName() {
    char (&name)[sizeof DictionaryState::signFontName] = state().signFontName;
    const std::string base = config::settingsName(config::settings().dictionaryName);
    std::memset(name, 0, sizeof name);
    // Copy the base name, then "S.CHR" over it from its fourth character on. A name of
    // fewer than three characters would leave the bare base name, which names no font.
    std::memcpy(name, base.data(), std::min(base.size(), sizeof name - 1));
    if (base.size() < kFontNameStem) return false;
    std::memcpy(name + kFontNameStem, "S.CHR", sizeof "S.CHR");
    return true;
}

void openDictionaryScreen() {
    DictionaryState& s = state();
    config::Settings& settings = config::settings();
    s.dictionaryScreenFailed = 0;
    s.pageLayout = layoutFor(settings.graphDriver);
    const bool cga = settings.graphDriver == platform::CGA;
    platform::registerDriverImage(cga ? platform::DriverImage::Cga : platform::DriverImage::EgaVga);

    if (!formSignFontName()) {
        reportShortName();
        return;
    }
    if (!readableFileExists(s.signFontName)) {
        reportMissingFont(s.signFontName);
        return;
    }
    // installuserfont writes capitals into the name it is given: keep the formed one.
    char installed[sizeof s.signFontName];
    std::memcpy(installed, s.signFontName, sizeof installed);
    s.dictionaryFont = static_cast<std::int16_t>(fonts::installuserfont(installed));
    if (const int result = platform::graphresult(); result != platform::grOk) {
        platform::clrscr();
        platform::cprintf("\n\r\n\rCannot load dictionary support. Graphics error: %s\n\r",
                          platform::grapherrormsg(result).c_str());
        platform::cputs("\n\r\n\rPress any key to return.");
        waitAfterFailure();
        return;
    }

    int driver = settings.graphDriver;
    int mode = cga ? kCgaPageMode : static_cast<int>(settings.graphMode);
    platform::initgraph(&driver, &mode, "");
    if (const int result = platform::graphresult(); result != platform::grOk) {
        platform::clrscr();
        platform::cprintf("\n\r\n\rGraphics error: %s\n", platform::grapherrormsg(result).c_str());
        waitAfterFailure();
        return;
    }
    // What initgraph settled on stays in the settings; a failure leaves them alone, so
    // an error code never takes the place of the adapter.
    settings.graphDriver = static_cast<std::int16_t>(driver);
    if (!cga) {
        settings.graphMode = static_cast<std::int16_t>(mode);
        platform::setcolor(settings.handColor);
        platform::setbkcolor(settings.handBackground);
    }
}

void showDictionarySign(int index) {
    openDictionaryScreen();
    DictionaryState& s = state();
    if (s.dictionaryScreenFailed == 1) return;
    platform::cleardevice();
    if (index >= 0 && index < s.dictionaryCount) {
        const DictionaryEntry& entry = s.table[index];
        drawSign(entry, s.pageLayout);
        drawTexts(entry, s.pageLayout);
    }
    ui::readKey();
    platform::closegraph();
}

}  // namespace dictionary
