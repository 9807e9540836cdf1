#pragma once
// The dictionary file and the in-memory dictionary table. A dictionary file is
// DictionaryEntry records of 226 packed bytes back to back, nothing else; the table
// holds the first 76 whole records in file order. Text fields hold zero-terminated
// strings in fixed widths, but a file may hold anything: read them with fieldText(),
// which never looks past the field.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "settings/fixed_field.h"

namespace dictionary {

#pragma pack(push, 1)
struct DictionaryEntry {
    std::uint8_t signCode;     // 0   the sign's character in the dictionary sign font
    std::uint8_t reserved;     // 1   not read
    char word[14];             // 2   grid label (first character is its hotkey), page title
    char synonyms[48];         // 16  empty when the entry has none
    char description1[81];     // 64
    char description2[81];     // 145
};
#pragma pack(pop)
static_assert(sizeof(DictionaryEntry) == 226, "a dictionary record is 226 bytes");
static_assert(std::endian::native == std::endian::little, "records are read as they lie");

inline constexpr int kDictionaryCapacity = 76;
// The browser grid: five columns of fifteen words.
inline constexpr int kGridPlaces = 75;
inline constexpr int kWordLength = sizeof DictionaryEntry::word - 1;

// The sign page's pixel positions, set by adapter when it opens.
struct DictionaryPageLayout {
    std::int16_t signX, signY;           // centre of the sign
    std::int16_t wordY, description1Y, description2Y;   // origin lines of the text rows
};

struct DictionaryState {
    DictionaryEntry table[kDictionaryCapacity];
    std::int16_t dictionaryCount;        // records in the table
    std::uint16_t dictionaryLoaded;      // 1 when the table holds loadedDictionaryName's file
    char loadedDictionaryName[5];        // dictionaryName at the last successful load

    // The browser and the sign page.
    std::int16_t rememberedChoice;       // the entry last chosen in this visit, 1-based; 0 none
    char gridLabels[kGridPlaces][kWordLength + 1];   // the words as the grid shows them
    std::int16_t dictionaryFont;         // what installuserfont gave the sign font
    std::uint16_t dictionaryScreenFailed;   // 1 when the last sign page could not open
    DictionaryPageLayout pageLayout;
    char signFontName[10];               // the sign font's file name as formed
};

// The one process-wide record; all zero at the start of a run.
DictionaryState& state();
void resetDictionary();

// Text fields are read with the records' common field reader.
using config::fieldText;

// Fill the table from dictionaryName followed by ".DCT" in the current directory.
// When the file cannot be opened, the table is left empty with dictionaryLoaded 0,
// after a message on a cleared screen and a key: "A" at start-up, "B" on a reload.
void loadDictionary();
void reloadDictionary();

}  // namespace dictionary
