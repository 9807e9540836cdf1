/*
 * Checks, through the headless harness, how a compiled dictionary file is loaded into the table.
 * Whole records are read up to 76, and a cut-off last record or trailing bytes are dropped. The
 * file is found whatever the case of its name, and the name is read only within its settings
 * field. load copies a name into the settings, runs a loader inside runPiece, and returns the
 * state's count, flag and loaded name with the run's snapshots. A missing file shows message A at
 * startup or B on reload and waits for a key, which adds a snapshot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "dictionary/dictionary_table.h"
#include "dictionary_fixtures.h"
#include "settings/settings.h"
#include "support/program_run.h"

namespace {

using dictionary::DictionaryEntry;
using dicttest::bytesOf;

// The sign code is 'a' plus the word's length, so "w0" gets 'c' and "w75" gets 'd'.
DictionaryEntry entry(const std::string& word, const std::string& synonyms = "") {
    return dicttest::entry(word, synonyms, static_cast<std::uint8_t>('a' + word.size()));
}

// n records named w0, w1 ... back to back, then tail extra bytes.
std::string dictionaryFile(int n, std::size_t tail = 0) {
    std::string bytes;
    for (int i = 0; i < n; ++i) bytes += bytesOf(entry("w" + std::to_string(i), "syn " + std::to_string(i)));
    return bytes + std::string(tail, '\x7f');
}

struct Loaded {
    headless::RunResult run;
    // -1 remains if the piece never reached the reads after the loader.
    int count = -1;
    int loaded = -1;
    std::string loadedName;
};

Loaded load(const char* dictionaryName, void (*loader)() = dictionary::loadDictionary,
            const std::string& keys = "") {
    Loaded out;
    out.run = shelltest::runPiece(keys, [&] {
        // Copies the terminator too, but never past the field, so a name as long as the field or
        // longer is left without one.
        std::memcpy(config::settings().dictionaryName, dictionaryName,
                    std::min(std::strlen(dictionaryName) + 1, sizeof config::settings().dictionaryName));
        loader();
        const auto& s = dictionary::state();
        out.count = s.dictionaryCount;
        out.loaded = s.dictionaryLoaded;
        out.loadedName = dictionary::fieldText(s.loadedDictionaryName);
    });
    return out;
}

class DictionaryFile : public shelltest::InTempDir {};

// Tails too short for a record are ignored. An empty file still counts as loaded with no records,
// and 80 records are capped at 76.
TEST_F(DictionaryFile, LoadsWholeRecordsUpToTheTablesCapacity) {
    const struct {
        int records;
        std::size_t tail;
        int count;
    } cases[] = {{3, 100, 3}, {1, 0, 1}, {0, 0, 0}, {0, 225, 0}, {76, 0, 76}, {80, 0, 76}};
    for (const auto& c : cases) {
        writeFile("PAL1.DCT", dictionaryFile(c.records, c.tail));
        const Loaded out = load("PAL1");
        EXPECT_EQ(out.count, c.count) << c.records << " + " << c.tail;
        EXPECT_EQ(out.loaded, 1) << c.records << " + " << c.tail;
        EXPECT_EQ(out.loadedName, "PAL1");
        EXPECT_EQ(out.run.snapshots.size(), 1u) << "no message, no key";
    }
}

// pal1.dct is found for the name PAL1. A directory named PAL1.DCT fails like a missing file and
// shows the startup message, which the key x dismisses.
TEST_F(DictionaryFile, IsFoundWhateverTheCaseOfItsNameButADirectoryIsNoDictionary) {
    writeFile("pal1.dct", dictionaryFile(2));
    const Loaded lower = load("PAL1");
    EXPECT_EQ(lower.count, 2);
    EXPECT_EQ(lower.loaded, 1);

    std::filesystem::remove("pal1.dct");
    std::filesystem::create_directory("PAL1.DCT");
    const Loaded directory = load("PAL1", dictionary::loadDictionary, "x");
    EXPECT_EQ(directory.loaded, 0);
    EXPECT_EQ(shelltest::rowText(directory.run.snapshots.at(0), 3, 1, 45),
              "  A  Can't open dictionary file.  Check name.");
}

// The table keeps records byte for byte in file order; with 80 in the file, slot 75 holds w75.
TEST_F(DictionaryFile, RecordsLieInTheTableAsInTheFile) {
    writeFile("PAL1.DCT", dictionaryFile(80));
    DictionaryEntry first{}, last{};
    shelltest::runPiece("", [&] {
        std::strcpy(config::settings().dictionaryName, "PAL1");
        dictionary::loadDictionary();
        first = dictionary::state().table[0];
        last = dictionary::state().table[75];
    });
    EXPECT_EQ(bytesOf(first), bytesOf(entry("w0", "syn 0")));
    EXPECT_EQ(bytesOf(last), bytesOf(entry("w75", "syn 75")));
}

// Two records and 200 trailing bytes: slot 2 stays all zero, so none of the cut-off record is
// copied.
TEST_F(DictionaryFile, PartialLastRecordLeavesNoTrace) {
    writeFile("PAL1.DCT", dictionaryFile(2, 200));
    DictionaryEntry slot2{};
    shelltest::runPiece("", [&] {
        std::strcpy(config::settings().dictionaryName, "PAL1");
        dictionary::loadDictionary();
        slot2 = dictionary::state().table[2];
    });
    EXPECT_EQ(bytesOf(slot2), bytesOf(DictionaryEntry{}));
}

// With no file, row 1 stays blank. The message takes rows 2 to 8, with A marking the startup case
// and the file name on row 5, and the key x adds the second snapshot.
TEST_F(DictionaryFile, MissingFileShowsTheStartupMessageAndWaitsForAKey) {
    const Loaded out = load("PAL1", dictionary::loadDictionary, "x");
    EXPECT_EQ(out.count, 0);
    EXPECT_EQ(out.loaded, 0);
    EXPECT_EQ(out.loadedName, "");
    ASSERT_EQ(out.run.snapshots.size(), 2u);
    const auto& shown = out.run.snapshots[0];
    EXPECT_EQ(shelltest::rowText(shown, 1), std::string(80, ' '));
    const struct {
        int row;
        const char* text;
    } rows[] = {
        {2, ""},
        {3, "  A  Can't open dictionary file.  Check name."},
        {4, "  Be sure dictionary files are in current directory."},
        {5, "    PAL1.DCT"},
        {6, ""},
        {7, "  Press any key to continue."},
        {8, ""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(shelltest::rowText(shown, r.row), shelltest::paddedRow(1, r.text)) << r.row;
    // The screen is not cleared after the key.
    EXPECT_EQ(shelltest::rowText(out.run.snapshots[1], 5, 1, 12), "    PAL1.DCT");
}

// A failed reload sets the count and flag to 0 but keeps the name of the last dictionary that
// loaded. Its message is marked B and names PAL2.DCT.
TEST_F(DictionaryFile, ReloadOfAMissingFileShowsTheSecondMessageAndKeepsTheLastLoadedName) {
    writeFile("PAL1.DCT", dictionaryFile(2));
    Loaded out;
    out.run = shelltest::runPiece("x", [&] {
        std::strcpy(config::settings().dictionaryName, "PAL1");
        dictionary::loadDictionary();
        std::strcpy(config::settings().dictionaryName, "PAL2");
        dictionary::reloadDictionary();
        const auto& s = dictionary::state();
        out.count = s.dictionaryCount;
        out.loaded = s.dictionaryLoaded;
        out.loadedName = dictionary::fieldText(s.loadedDictionaryName);
    });
    EXPECT_EQ(out.count, 0);
    EXPECT_EQ(out.loaded, 0);
    EXPECT_EQ(out.loadedName, "PAL1");
    ASSERT_EQ(out.run.snapshots.size(), 2u);
    EXPECT_EQ(shelltest::rowText(out.run.snapshots[0], 3),
              shelltest::paddedRow(3, "B  Can't open dictionary file.  Check name."));
    EXPECT_EQ(shelltest::rowText(out.run.snapshots[0], 5), shelltest::paddedRow(5, "PAL2.DCT"));
}

// PAL1.DCT and pal1.DCT both exist. Reloading with the name pal1 reads the five-record file, whose
// name matches exactly.
TEST_F(DictionaryFile, ReloadReadsTheNewNamesFile) {
    writeFile("PAL1.DCT", dictionaryFile(2));
    writeFile("pal1.DCT", dictionaryFile(5));
    const Loaded out = load("pal1", dictionary::reloadDictionary);
    EXPECT_EQ(out.count, 5);
    EXPECT_EQ(out.loaded, 1);
    EXPECT_EQ(out.loadedName, "pal1");
}

TEST_F(DictionaryFile, NameIsReadOnlyWithinItsField) {
    writeFile(".DCT", dictionaryFile(1));
    // An empty name still opens .DCT and loads it, and the loaded name stays empty.
    const Loaded empty = load("");
    EXPECT_EQ(empty.count, 1);
    EXPECT_EQ(empty.loadedName, "");

    // Five characters and no terminator: the field ends the name.
    writeFile("ABCDE.DCT", dictionaryFile(2));
    const Loaded full = load("ABCDEFGH");
    EXPECT_EQ(full.count, 2);
    EXPECT_EQ(full.loaded, 1);
    EXPECT_EQ(full.loadedName, "ABCDE");
}

// The whole program: x dismisses the missing-file message and the main menu's title appears. The
// key e then ends the run with status 0, after three snapshots.
TEST_F(DictionaryFile, StartupWithoutTheFileGoesOnToTheMainMenu) {
    writeDefaultConfig();
    const auto run = shelltest::runProgram("x e");
    ASSERT_EQ(run.snapshots.size(), 3u);
    EXPECT_EQ(shelltest::rowText(run.snapshots[0], 5), shelltest::paddedRow(5, "PAL1.DCT"));
    EXPECT_EQ(shelltest::rowText(run.snapshots[1], 10, 23, 47), "****  P A L M O R A  ****");
    EXPECT_EQ(run.status, 0);
}

TEST(DictionaryFieldText, StopsAtTheZeroOrTheFieldsEnd) {
    DictionaryEntry e{};
    std::strcpy(e.word, "hello");
    EXPECT_EQ(dictionary::fieldText(e.word), "hello");
    std::memset(e.word, 'w', sizeof e.word);
    std::strcpy(e.synonyms, "next");
    // Without a zero in the field, reading stops at the field's 14 characters instead of running
    // on into the synonyms stored after it.
    EXPECT_EQ(dictionary::fieldText(e.word), std::string(14, 'w'));
}

}  // namespace
