#include "dictionary/dictionary_browser.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "dictionary/dictionary_table.h"
#include "dictionary/sign_page.h"
#include "platform/console.h"
#include "settings/settings.h"
#include "ui/key_input.h"
#include "ui/menu_chooser.h"

namespace dictionary {

namespace {

constexpr int kGridMode = 2;
constexpr int kGridRows = 15;
constexpr int kFirstRow = 4;
constexpr int kFirstColumn = 2;
constexpr int kColumnStep = 16;
constexpr int kNoteRow = 19;
constexpr int kSynonymsRow = 20;
constexpr int kSynonymsColumn = 2;

// "Dictionary -" stands in columns 36-47 and the notice in columns 58-79; the base
// name is written over the blanks at column 50.
constexpr char kTitleLine[] =
    "Palmora  fingerspelling tutor   Dictionary -          (c) Palmora developers";
static_assert(sizeof kTitleLine - 1 == 79 - 4 + 1, "the title line runs from column 4 to 79");

void writeAt(int column, int row, const char* text) {
    platform::gotoxy(column, row);
    platform::cputs(text);
}

void drawTitle() {
    writeAt(4, 2, kTitleLine);
    writeAt(50, 2, config::settingsName(config::settings().dictionaryName).c_str());
}

// A label the console writes as it stands: the word ends within its field, and a
// control character that would move the cursor or sound the bell shows as a blank.
void makeLabel(int index) {
    DictionaryState& s = state();
    char (&label)[kWordLength + 1] = s.gridLabels[index];
    const std::string_view word = fieldText(s.table[index].word);
    std::memset(label, 0, sizeof label);
    for (std::size_t i = 0; i < word.size() && i < kWordLength; ++i) {
        const char c = word[i];
        label[i] = (c == '\n' || c == '\r' || c == '\a' || c == '\b') ? ' ' : c;
    }
}

void addGridItems(int shown) {
    ui::clearMenuItems();
    for (int i = 0; i < shown; ++i) {
        makeLabel(i);
        ui::addMenuItem(kFirstRow + i % kGridRows, kFirstColumn + kColumnStep * (i / kGridRows),
                           state().gridLabels[i]);
    }
}

// Nothing to choose from: say so and leave on any key.
void showEmptyDictionary() {
    platform::clrscr();
    drawTitle();
    writeAt(kFirstColumn, kFirstRow, "This dictionary has no words.");
    writeAt(24, 24, "***  Press ESC when finished. ***");
    ui::readKey();
}

}  // namespace

void showSynonyms(int index) {
    platform::gotoxy(kSynonymsColumn, kSynonymsRow);
    platform::clreol();
    // The grid's items never outnumber the table, but the chooser may pass any index.
    if (index < 0 || index >= kDictionaryCapacity) return;
    const std::string_view synonyms = fieldText(state().table[index].synonyms);
    if (synonyms.empty()) return;
    ui::setBarPair();
    platform::cputs("Synonyms: ");
    platform::cprintf("%.*s", static_cast<int>(synonyms.size()), synonyms.data());
}

void runDictionary() {
    DictionaryState& s = state();
    if (s.dictionaryLoaded != 1) reloadDictionary();
    if (s.dictionaryLoaded != 1) return;
    if (config::settingsName(config::settings().dictionaryName) != fieldText(s.loadedDictionaryName))
        reloadDictionary();
    if (s.dictionaryLoaded == 1) browseDictionary();
}

void browseDictionary() {
    DictionaryState& s = state();
    s.rememberedChoice = 0;
    if (s.dictionaryCount <= 0) {
        showEmptyDictionary();
        return;
    }
    const int shown = std::min<int>(s.dictionaryCount, kGridPlaces);
    for (;;) {
        platform::clrscr();
        drawTitle();
        addGridItems(shown);
        if (s.dictionaryCount > kGridPlaces)
            writeAt(kFirstColumn, kNoteRow, "Only the first 75 words of this dictionary are shown.");
        writeAt(15, 22, "Arrow keys to highlight sign, then press <enter>.");
        writeAt(24, 24, "***  Press ESC when finished. ***");

        s.rememberedChoice = ui::chooseMenuItem(s.rememberedChoice, kGridMode, showSynonyms);
        if (s.rememberedChoice == 0) return;
        // F1 (315) lies past the last item: the next pass starts on the first word.
        if (s.rememberedChoice == ui::kKeyF1) continue;
        showDictionarySign(s.rememberedChoice - 1);
    }
}

}  // namespace dictionary
