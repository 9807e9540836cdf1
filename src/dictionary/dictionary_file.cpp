#include <cstdio>
#include <cstring>

#include "dictionary/dictionary_table.h"
#include "platform/console.h"
#include "platform/data_file.h"
#include "settings/settings.h"

namespace dictionary {

namespace {

DictionaryState dictionaryState{};

// dictionaryName is at most 5 bytes with no terminator, so the name fits in 10.
constexpr std::size_t kFileNameSize = 12;

void buildFileName(char (&fileName)[kFileNameSize]) {
    const std::string name = config::settingsName(config::settings().dictionaryName);
    std::snprintf(fileName, sizeof fileName, "%.*s.DCT", static_cast<int>(name.size()),
                  name.c_str());
}

void showOpenFailure(char letter, const char* fileName) {
    platform::clrscr();
    platform::cprintf("\n\r\n\r  %c  Can't open dictionary file.  Check name.", letter);
    platform::cputs("\n\r  Be sure dictionary files are in current directory.");
    platform::cprintf("\n\r    %s", fileName);
    platform::cputs("\n\r\n\r  Press any key to continue.");
    platform::getch();
}

// Whole records only, in file order, never more than the table holds; a short or
// failed read ends the file. Each record goes through a scratch copy so that a
// partial last record leaves no trace in the table.
void readRecords(platform::DataFile& file) {
    DictionaryState& s = dictionaryState;
    DictionaryEntry record;
    while (s.dictionaryCount < kDictionaryCapacity && file.read(&record, sizeof record) == sizeof record) {
        s.table[s.dictionaryCount] = record;
        ++s.dictionaryCount;
    }
}

void rememberLoadedName() {
    const std::string name = config::settingsName(config::settings().dictionaryName);
    char (&loaded)[sizeof DictionaryState::loadedDictionaryName] =
        dictionaryState.loadedDictionaryName;
    std::memset(loaded, 0, sizeof loaded);
    std::memcpy(loaded, name.data(), name.size());
}

void load(char failureLetter) {
    DictionaryState& s = dictionaryState;
    char fileName[kFileNameSize];
    buildFileName(fileName);
    // Found whatever the case of its name on disk; a directory or a FIFO of that name
    // cannot be opened, as on the PC.
    platform::DataFile file(fileName);
    if (!file.isOpen()) {
        s.dictionaryLoaded = 0;
        showOpenFailure(failureLetter, fileName);
        return;
    }
    readRecords(file);
    rememberLoadedName();
    s.dictionaryLoaded = 1;
}

}  // namespace

DictionaryState& state() { return dictionaryState; }

void resetDictionary() { dictionaryState = DictionaryState{}; }

void loadDictionary() {
    dictionaryState.dictionaryCount = 0;
    load('A');
}

void reloadDictionary() {
    dictionaryState.dictionaryCount = 0;
    dictionaryState.dictionaryLoaded = 1;
    load('B');
}

}  // namespace dictionary
