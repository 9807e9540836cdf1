// The settings record and "palmo.cfg": loading by file length, the first-run notice,
// the defaults, saving whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "config/config_state.h"
#include "config/settings.h"
#include "config/setup_run.h"
#include "platform/console.h"
#include "platform/program_exit.h"
#include "platform/screen_model.h"

namespace configtest {
namespace {

namespace fs = std::filesystem;

// A file whose every byte tells where it stands: byte i is i + 1 (never 0).
std::vector<std::uint8_t> numberedBytes(std::size_t length) {
    // Byte i is (i + 1) mod 256. For the lengths used here, up to 100, every byte is distinct and
    // nonzero, so each record byte shows which file offset it came from.
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i + 1);
    return bytes;
}

// Runs loadSettings alone from the start-of-run record. With no keys in the script a
// notice, which waits for a key, ends the run with 3.
headless::RunResult load(const std::string& keys = "") {
    headless::Options options;
    options.keys = keys;
    return headless::runScripted(options, [](platform::Host&) {
        // Starts from the start-of-run record, which the cases below take to be 42 zero bytes.
        config::resetConfig();
        config::loadSettings();
        return 0;
    });
}

struct LengthCase {
    const char* name;
    std::size_t fileLength;
    // The record after loading, as (record offset, file offset, count) copies over
    // 42 zero bytes.
    std::vector<std::array<std::size_t, 3>> copies;
};

class LoadByLength : public ConfigTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(LoadByLength, LaysWholeRecordsThenTheRestOverTheFront) {
    const LengthCase& c = GetParam();
    const auto file = numberedBytes(c.fileLength);
    writeBytes("palmo.cfg", file);

    const auto result = load();
    // Even an empty file opens, so it shows no notice and leaves the record at all zeros.
    ASSERT_EQ(result.status, 0) << "a file that opens shows no notice";

    std::vector<std::uint8_t> expected(42, 0);
    for (const auto& [to, from, count] : c.copies)
        std::memcpy(expected.data() + to, file.data() + from, count);
    EXPECT_EQ(recordBytes(), expected);
}

// The cases follow the file being read in 42-byte pieces into the one record. For 100 bytes,
// offsets 0-41 of the file come first, then 42-83 over them. The last 16 bytes (84-99) then land
// on record offsets 0-15, leaving file bytes 58-83 in offsets 16-41.
INSTANTIATE_TEST_SUITE_P(
    Lengths, LoadByLength,
    ::testing::Values(LengthCase{"Empty", 0, {}},
                      LengthCase{"OneByte", 1, {{0, 0, 1}}},
                      LengthCase{"ShortOfARecord", 41, {{0, 0, 41}}},
                      LengthCase{"ExactRecord", 42, {{0, 0, 42}}},
                      LengthCase{"RecordAndEight", 50, {{0, 42, 8}, {8, 8, 34}}},
                      LengthCase{"TwoRecords", 84, {{0, 42, 42}}},
                      LengthCase{"TwoRecordsAndSixteen", 100, {{0, 84, 16}, {16, 58, 26}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, WordsAfterTheFileNameAreUnalignedLowByteFirst) {
    std::vector<std::uint8_t> file(42, 0);
    // A single byte; offset 28 stays 0.
    file[27] = 5;       // handSize
    // 0x03E8 is 1000: the low byte comes first, at the odd offset 29.
    file[29] = 0xE8;    // displayMs 1000
    file[30] = 0x03;
    file[31] = 9;       // graphDriver
    file[35] = 1;       // handSide
    // Five bytes with the terminator, ending at offset 41, the record's last byte.
    std::memcpy(&file[37], "ABCD", 5);
    writeBytes("palmo.cfg", file);
    ASSERT_EQ(load().status, 0);

    const config::Settings& s = config::settings();
    // Unary plus promotes byte-sized fields, so gtest prints numbers rather than characters.
    EXPECT_EQ(+s.handSize, 5);
    EXPECT_EQ(+s.displayMs, 1000);
    EXPECT_EQ(+s.graphDriver, 9);
    EXPECT_EQ(+s.handSide, 1);
    EXPECT_EQ(config::settingsName(s.dictionaryName), "ABCD");
}

TEST_F(ConfigTest, MissingFileShowsTheNoticeThenTakesTheDefaults) {
    // One key answers the notice. The run then goes on with the defaults and returns 0.
    const auto result = load("x");
    ASSERT_EQ(result.status, 0);
    ASSERT_EQ(result.snapshots.size(), 2u);

    // snapshots[0] is the screen while the notice waits; snapshots[1] is the screen after its key.
    const auto& notice = result.snapshots[0];
    EXPECT_EQ(cells(notice, 4, 1, 42), "  Optional configuration file not found.  ");
    EXPECT_EQ(cells(notice, 5, 1, 26), "  Using default values....");
    EXPECT_EQ(cells(notice, 6, 1, 45), "  Run Setup from Main Menu to change defaults");
    EXPECT_EQ(cells(notice, 7, 1, 38), "  or to create config file PALMO.CFG .");
    EXPECT_EQ(cells(notice, 8, 1, 10), std::string(10, ' '));
    EXPECT_EQ(cells(notice, 9, 1, 35), "  Press any key to start Palmora...");
    EXPECT_EQ(cells(result.snapshots[1], 9, 1, 80), std::string(80, ' ')) << "cleared after the key";

    const config::Settings& s = config::settings();
    EXPECT_EQ(+s.textColor, 14);
    EXPECT_EQ(+s.barBackground, 5);
    EXPECT_EQ(+s.displayMs, 1000);
    EXPECT_EQ(config::settingsName(s.textFileName), "PALMO.TXT");
    EXPECT_EQ(config::settingsName(s.dictionaryName), "PAL1");
    // Loading the defaults writes no file.
    EXPECT_FALSE(fs::exists("palmo.cfg")) << "the file comes only from saving";
}

TEST_F(ConfigTest, DirectoryNamedLikeTheFileCountsAsMissing) {
    // A directory is not a regular file, so it gets the same notice and the same defaults as a
    // missing file.
    fs::create_directory("palmo.cfg");
    const auto result = load("x");
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(cells(result.snapshots[0], 4, 1, 40), "  Optional configuration file not found.");
    EXPECT_EQ(+config::settings().textColor, 14);
}

TEST_F(ConfigTest, DefaultsKeepTheBytesBehindTheNameTerminators) {
    config::resetConfig();
    config::Settings& s = config::settings();
    // The 'Z' fill shows exactly which bytes setDefaultSettings writes.
    std::memset(s.textFileName, 'Z', sizeof s.textFileName);
    std::memset(s.dictionaryName, 'Z', sizeof s.dictionaryName);
    config::setDefaultSettings();

    // Only "PALMO.TXT" and its terminator are written, which is 10 bytes, so the last three Z's of
    // the first 13 stay.
    EXPECT_EQ(std::string(s.textFileName, 13), std::string("PALMO.TXT\0ZZZ", 13));
    EXPECT_EQ(std::string(s.dictionaryName, 5), std::string("PAL1\0", 5));
    EXPECT_EQ(+s.textColor, 14);
    EXPECT_EQ(+s.textBackground, 1);
    EXPECT_EQ(+s.barColor, 15);
    EXPECT_EQ(+s.handColor, 3);
    EXPECT_EQ(+s.handBackground, 0);
    EXPECT_EQ(+s.wordsMode, 1);
    EXPECT_EQ(+s.handSize, 3);
    EXPECT_EQ(+s.graphDriver, 1);
    EXPECT_EQ(+s.graphMode, 0);
    EXPECT_EQ(+s.handSide, 0);
}

TEST_F(ConfigTest, SavedRecordLoadsBackByteForByte) {
    config::resetConfig();
    config::Settings& s = config::settings();
    // 13 bytes with the terminator, longer than the default name that replaces its front.
    std::memcpy(s.textFileName, "LONGERNAME.X", 13);
    config::setDefaultSettings();   // leaves "ME.X" behind the new terminator
    s.displayMs = 699;
    // A negative size must survive the round trip unchanged.
    s.handSize = -2;
    // Taken before saving, so the file is compared with the record as it was handed over.
    const auto saved = recordBytes();
    config::saveSettings();

    EXPECT_EQ(readBytes("palmo.cfg"), saved);
    // A save that goes through a temporary file must leave no trace of it.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator{}), 1)
        << "nothing but palmo.cfg is left in the directory";

    // Starts from the start-of-run record again, so the matching bytes can only come from the
    // file.
    config::resetConfig();
    ASSERT_EQ(load().status, 0);
    EXPECT_EQ(recordBytes(), saved);
}

TEST_F(ConfigTest, SaveReplacesAnOlderLongerFileAndKeepsItsPermissions) {
    // A 100-byte file: after saving it must hold exactly the 42-byte record, with no leftover
    // tail.
    writeBytes("palmo.cfg", numberedBytes(100));
    // Owner read-write and group read; the replaced file must keep these.
    fs::permissions("palmo.cfg", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    config::resetConfig();
    config::setDefaultSettings();
    config::saveSettings();

    EXPECT_EQ(readBytes("palmo.cfg"), recordBytes());
    EXPECT_EQ(fs::status("palmo.cfg").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ConfigTest, SaveThroughALinkKeepsTheLink) {
    fs::create_directory("shared");
    writeBytes("shared/real.cfg", numberedBytes(42));
    // palmo.cfg is a symbolic link. The save must write through to the target and leave the link
    // in place.
    fs::create_symlink("shared/real.cfg", "palmo.cfg");
    config::resetConfig();
    config::setDefaultSettings();
    config::saveSettings();

    EXPECT_TRUE(fs::is_symlink("palmo.cfg"));
    EXPECT_EQ(readBytes("shared/real.cfg"), recordBytes());
    // The target's directory holds only the target after saving.
    EXPECT_EQ(std::distance(fs::directory_iterator("shared"), fs::directory_iterator{}), 1);
}

// Runs saveSettings expecting the failure path; returns what it wrote on row 2.
std::string failingSave() {
    // A fresh screen model, so row 2 holds only what the failing save writes.
    platform::resetPc();
    config::setDefaultSettings();
    try {
        config::saveSettings();
    } catch (const platform::ProgramExit& e) {
        EXPECT_EQ(e.code, 1);
        std::string row;
        // Columns 1 to 35 hold exactly the length of the expected message.
        for (int c = 1; c <= 35; ++c) row += static_cast<char>(platform::pc().text.at(c, 2).ch);
        return row;
    }
    // Reached only when saveSettings returns instead of ending the run.
    ADD_FAILURE() << "saveSettings returned after a failed save";
    return {};
}

TEST_F(ConfigTest, SaveThatCannotCreateTheFileEndsWithCodeOne) {
    fs::create_directory("palmo.cfg");
    // A file inside makes the directory non-empty, so the save cannot simply remove or replace it.
    writeBytes("palmo.cfg/inside", {1, 2, 3});

    EXPECT_EQ(failingSave(), "Can't open file palmo.cfg to write.");
    EXPECT_TRUE(fs::is_directory("palmo.cfg"));
    // The directory and its contents come through the failed save untouched.
    EXPECT_EQ(readBytes("palmo.cfg/inside"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator{}), 1)
        << "no temporary file is left behind";
}

// A disk that fills part-way through the record: the file-size limit lets only the
// first bytes through, as a full disk would.
TEST_F(ConfigTest, SaveThatFailsPartWayLeavesTheOldFileWhole) {
    const auto old = numberedBytes(42);
    writeBytes("palmo.cfg", old);

    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Writes stop after 20 bytes, short of the 42-byte record.
    small.rlim_cur = 20;
    // When SIGXFSZ is ignored, a write past the limit fails with an error instead of killing the
    // test process.
    auto* previousHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string message = failingSave();
    // Restored before any assertion, so later tests are not limited.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(message, "Can't open file palmo.cfg to write.");
    // The old 42 bytes are still there, not a 20-byte fragment.
    EXPECT_EQ(readBytes("palmo.cfg"), old);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator{}), 1)
        << "no temporary file is left behind";
}

}  // namespace
}  // namespace configtest
