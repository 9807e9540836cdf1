// The settings record and "palmo.cfg": loading, the first-run notice, a damaged or
// unreadable file refused with a notice and left as it is, the defaults, saving whole
// or not at all and saying why not.
#include <gtest/gtest.h>

#include <ostream>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/console.h"
#include "platform/program_exit.h"
#include "platform/screen_model.h"
#include "settings/settings.h"
#include "setup/setup_screen.h"
#include "support/setup_run.h"
#include "ui/ui_state.h"

namespace configtest {
namespace {

namespace fs = std::filesystem;

// A file whose every byte tells where it stands: byte i is i + 1 (never 0).
std::vector<std::uint8_t> numberedBytes(std::size_t length) {
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i + 1);
    return bytes;
}

// Runs loadSettings alone from the start-of-run record. With no keys in the script a
// notice, which waits for a key, ends the run with 3.
headless::RunResult load(const std::string& keys = "") {
    headless::Options options;
    options.keys = keys;
    // resetSettings runs first, so values from an earlier test cannot leak into this load.
    return headless::runScripted(options, [](platform::Host&) {
        config::resetSettings();
        config::loadSettings();
        return 0;
    });
}

// A record Setup could have written, every value other than its default: light green
// on black, a black-on-light-gray bar, light red hands on blue on VGA, whole words,
// STORY.TXT, size 7, 2.5 s, left hand, dictionary ABC.
std::vector<std::uint8_t> setupRecord() {
    // Value-initialized, so every byte not set below is zero, including those behind the names'
    // zeros.
    config::Settings s{};
    s.textColor = 10;
    s.textBackground = 0;
    s.barColor = 0;
    s.barBackground = 7;
    s.handColor = 12;
    s.handBackground = 1;
    s.wordsMode = 2;
    std::memcpy(s.textFileName, "STORY.TXT\0OLD", 13);   // an older name's rest behind the zero
    s.handSize = 7;
    s.displayMs = 2500;
    s.graphDriver = 9;
    s.graphMode = 2;
    s.handSide = 1;
    std::memcpy(s.dictionaryName, "ABC\0Z", 5);
    // The record on disk is the struct's bytes as they lie in memory, so its length is sizeof s.
    // The damage notice below gives this length as 42.
    std::vector<std::uint8_t> bytes(sizeof s);
    std::memcpy(bytes.data(), &s, sizeof s);
    return bytes;
}

using Values = std::array<const char*, 13>;
// Each value carries the trailing blanks the screen shows after it, so the check also covers the
// cells just past the value.
const Values kSetupRecordValues = {"LIGHTGREEN ", "BLACK ", "BLACK ", "LIGHTGRAY ", "LIGHTRED ", "BLUE  ", "2",
                                   "STORY.TXT",   "7",      "2.5",    "VGA ",       "LEFT",     "ABC"};
const Values kDefaultValues = {"YELLOW ", "BLUE  ", "WHITE ", "MAGENTA ", "YELLOW ", "BLACK", "1",
                               "PALMO.TXT", "3",    "1.0",    "CGA ",     "RIGHT",   "PAL1"};

// The Setup screen's value column, items 1-13 (screen column 41, rows 6-18).
void expectSetupValues(const headless::Snapshot& setup, const Values& values) {
    for (int item = 1; item <= 13; ++item) {
        const std::string expected = values[item - 1];
        // Item n sits on row n + 5 from column 41 and is compared over the expected text's width.
        EXPECT_EQ(cells(setup, item + 5, 41, 40 + static_cast<int>(expected.size())), expected) << "item " << item;
    }
}

// Start-up's loading of the settings, then Setup, left without saving: the snapshots
// are the notice (when there is one), the Setup screen and its save question.
headless::RunResult loadThenSetup(const std::string& noticeKeys) {
    headless::Options options;
    // After the notice's keys, Esc leaves Setup and n declines saving, so the file is never
    // rewritten.
    options.keys = noticeKeys + " Esc n";
    return headless::runScripted(options, [](platform::Host&) {
        config::resetSettings();
        ui::resetUi();
        config::loadSettings();
        // The cursor shape is recorded before Setup opens, as start-up does.
        ui::state().startupCursorShape = platform::getCursorShape();
        setup::runSetup();
        return 0;
    });
}

// One damaged file: its bytes, the notice rows it should bring and the values Setup shows
// afterwards.
struct DamageCase {
    const char* name;
    std::vector<std::uint8_t> file;
    std::vector<std::string> noticeRows;   // rows 5 on of the notice
    Values values;                         // what Setup then shows
};

// A change to the Setup-written record: the field at offset set to a 16-bit value.
std::vector<std::uint8_t> withWord(std::size_t offset, int value) {
    // Written low byte first, as the record stores its 16-bit fields; -1 becomes 0xFFFF.
    auto bytes = setupRecord();
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    return bytes;
}
std::vector<std::uint8_t> withBytes(std::size_t offset, std::string_view text) {
    auto bytes = setupRecord();
    // Copies the text without a terminator, so a 13-letter name fills its field with no zero.
    std::memcpy(bytes.data() + offset, text.data(), text.size());
    return bytes;
}
std::vector<std::uint8_t> withWords(std::initializer_list<std::pair<std::size_t, int>> words) {
    auto bytes = setupRecord();
    for (const auto& [offset, value] : words) {
        bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
        bytes[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    }
    return bytes;
}
// Items are numbered from 1, as on the Setup screen.
Values replaced(Values values, std::initializer_list<std::pair<int, const char*>> items) {
    for (const auto& [item, value] : items) values[static_cast<std::size_t>(item - 1)] = value;
    return values;
}

// Any size but 42 resets every value at once.
const std::vector<std::string> kWrongLength = {"  It is not 42 bytes long: every value takes its default."};
// The notice names the reset values on one indented row.
std::vector<std::string> resetting(const std::string& names) { return {"  These values take their defaults:", "    " + names}; }

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedFile : public ConfigTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, IsNamedInANoticeGivesDefaultsAndStaysOnDisk) {
    const DamageCase& c = GetParam();
    writeBytes("palmo.cfg", c.file);

    // The key x dismisses the notice.
    const auto result = loadThenSetup("x");
    ASSERT_EQ(result.status, 0);
    ASSERT_EQ(result.snapshots.size(), 4u) << "notice, Setup, question, end";
    const auto& notice = result.snapshots[0];
    EXPECT_EQ(cells(notice, 4, 1, 42), "  Configuration file palmo.cfg is damaged.");
    for (std::size_t i = 0; i < c.noticeRows.size(); ++i) {
        const int row = 5 + static_cast<int>(i);
        // The appended blank checks that the cell after each row's text is empty.
        EXPECT_EQ(cells(notice, row, 1, static_cast<int>(c.noticeRows[i].size()) + 1), c.noticeRows[i] + " ")
            << "row " << row;
    }
    // The closing rows follow the listed ones, with one blank row before the key prompt.
    const int last = 5 + static_cast<int>(c.noticeRows.size());
    EXPECT_EQ(cells(notice, last, 1, 52), "  The file stays as it is until you save from Setup.");
    EXPECT_EQ(cells(notice, last + 2, 1, 35), "  Press any key to start Palmora...");

    expectSetupValues(result.snapshots[1], c.values);
    // Loading never rewrites the damaged file.
    EXPECT_EQ(readBytes("palmo.cfg"), c.file) << "the file is left as it was";
}

std::vector<std::uint8_t> lengthOf(std::size_t n) {
    auto bytes = setupRecord();
    // Cuts the record to n bytes or pads it with 0x41 bytes up to n.
    bytes.resize(n, 0x41);
    return bytes;
}

// Offsets: 0 textColor, 2 textBackground, 4 barColor, 6 barBackground, 8 handColor,
// 10 handBackground, 12 wordsMode, 14 textFileName, 27 handSize, 29 displayMs,
// 31 graphDriver, 33 graphMode, 35 handSide, 37 dictionaryName.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        DamageCase{"Empty", {}, kWrongLength, kDefaultValues},
        DamageCase{"OneByte", lengthOf(1), kWrongLength, kDefaultValues},
        DamageCase{"ShortOfARecord", lengthOf(41), kWrongLength, kDefaultValues},
        DamageCase{"OneByteTooMany", lengthOf(43), kWrongLength, kDefaultValues},
        DamageCase{"TwoRecords", [] { auto b = setupRecord(); auto c = b; b.insert(b.end(), c.begin(), c.end()); return b; }(),
                   kWrongLength, kDefaultValues},
        DamageCase{"TextColor", withWord(0, 16), resetting("Text Color"), replaced(kSetupRecordValues, {{1, "YELLOW "}})},
        DamageCase{"TextBackground", withWord(2, 8), resetting("Text Background"),
                   replaced(kSetupRecordValues, {{2, "BLUE  "}})},
        DamageCase{"BarColor", withWord(4, -1), resetting("Bar Color"), replaced(kSetupRecordValues, {{3, "WHITE "}})},
        DamageCase{"BarBackground", withWord(6, 8), resetting("Bar Background"),
                   replaced(kSetupRecordValues, {{4, "MAGENTA "}})},
        DamageCase{"HandColor", withWord(8, 0), resetting("Hand Color"), replaced(kSetupRecordValues, {{5, "CYAN  "}})},
        DamageCase{"HandBackground", withWord(10, 16), resetting("Hand Background"),
                   replaced(kSetupRecordValues, {{6, "BLACK "}})},
        DamageCase{"WordsMode", withWord(12, 3), resetting("Words - more than 1"), replaced(kSetupRecordValues, {{7, "1"}})},
        DamageCase{"UnterminatedTextFileName", withBytes(14, "ABCDEFGHIJKLM"), resetting("Text File Name"),
                   replaced(kSetupRecordValues, {{8, "PALMO.TXT"}})},
        DamageCase{"BlankInTextFileName", withBytes(14, "MY FILE"), resetting("Text File Name"),
                   replaced(kSetupRecordValues, {{8, "PALMO.TXT"}})},
        DamageCase{"HandSize", withWord(27, 13), resetting("Hand Size"), replaced(kSetupRecordValues, {{9, "3"}})},
        DamageCase{"DisplayTooShort", withWord(29, 99), resetting("Display - Seconds"),
                   replaced(kSetupRecordValues, {{10, "1.0"}})},
        DamageCase{"DisplayTooLong", withWord(29, 15001), resetting("Display - Seconds"),
                   replaced(kSetupRecordValues, {{10, "1.0"}})},
        // Back to CGA, where the VGA hand colours cannot be shown either.
        DamageCase{"GraphDriver", withWord(31, 2), resetting("Hand Color, Hand Background, Graphics Adapter"),
                   replaced(kSetupRecordValues, {{5, "YELLOW "}, {6, "BLACK"}, {11, "CGA "}})},
        DamageCase{"GraphMode", withWord(33, 3), resetting("Hand Color, Hand Background, Graphics Adapter"),
                   replaced(kSetupRecordValues, {{5, "YELLOW "}, {6, "BLACK"}, {11, "CGA "}})},
        DamageCase{"HandSide", withWord(35, 2), resetting("Hands - R or L"), replaced(kSetupRecordValues, {{12, "RIGHT"}})},
        DamageCase{"UnterminatedDictionaryName", withBytes(37, "ABCDE"), resetting("Dictionary"),
                   replaced(kSetupRecordValues, {{13, "PAL1"}})},
        DamageCase{"TextOnItsOwnBackground", withWord(0, 0), resetting("Text Color, Text Background"),
                   replaced(kSetupRecordValues, {{1, "YELLOW "}, {2, "BLUE  "}})},
        DamageCase{"BarOnItsOwnBackground", withWord(4, 7), resetting("Bar Color, Bar Background"),
                   replaced(kSetupRecordValues, {{3, "WHITE "}, {4, "MAGENTA "}})},
        DamageCase{"BarBackgroundLikeTheText", withWords({{4, 7}, {6, 0}}), resetting("Text Background, Bar Background"),
                   replaced(kSetupRecordValues, {{2, "BLUE  "}, {3, "LIGHTGRAY "}, {4, "MAGENTA "}})},
        DamageCase{"HandOnItsOwnBackground", withWord(8, 1), resetting("Hand Color, Hand Background"),
                   replaced(kSetupRecordValues, {{5, "CYAN  "}, {6, "BLACK "}})},
        DamageCase{"CgaHandColorBeyondThePalette", withWords({{31, 1}, {33, 0}, {8, 4}, {10, 0}}), resetting("Hand Color"),
                   replaced(kSetupRecordValues, {{5, "YELLOW "}, {6, "BLACK"}, {11, "CGA "}})},
        DamageCase{"CgaHandBackgroundNotBlack", withWords({{31, 1}, {33, 0}, {8, 2}, {10, 1}}),
                   resetting("Hand Background"),
                   replaced(kSetupRecordValues, {{5, "LIGHTRED "}, {6, "BLACK"}, {11, "CGA "}})}),
    [](const auto& info) { return std::string(info.param.name); });

// Records Setup can write load exactly as they stand, bytes behind the names' zeros
// included, with no notice.
TEST_F(ConfigTest, RecordsSetupCanWriteLoadAsTheyStand) {
    // Records at the accepted edges. The CGA one has hand size 1 and a 100 ms display; the EGA one
    // has hand size 12 and 15000 ms. Set against DamagedFile's 13, 99 and 15001, these mark the
    // limits.
    auto cga = withWords({{31, 1}, {33, 0}, {8, 1}, {10, 0}, {0, 15}, {2, 7}, {4, 7}, {6, 0}, {27, 1}, {29, 100}});
    auto ega = withWords({{31, 3}, {33, 1}, {8, 15}, {10, 14}, {27, 12}, {29, 15000}, {12, 1}, {35, 0}});
    // Both names are empty: the first byte of each field is zero.
    auto emptyNames = withBytes(14, std::string_view("\0\0", 2));
    emptyNames[37] = 0;
    for (const auto& file : {setupRecord(), cga, ega, emptyNames}) {
        writeBytes("palmo.cfg", file);
        const auto result = loadThenSetup("");
        ASSERT_EQ(result.status, 0);
        ASSERT_EQ(result.snapshots.size(), 3u) << "Setup, question, end: no notice";
        // The loaded record equals the file byte for byte; nothing behind the zeros is cleared.
        EXPECT_EQ(recordBytes(), file);
    }
    writeBytes("palmo.cfg", setupRecord());
    // With no notice, the first snapshot is the Setup screen itself.
    expectSetupValues(loadThenSetup("").snapshots[0], kSetupRecordValues);
}

TEST_F(ConfigTest, WordsAfterTheFileNameAreUnalignedLowByteFirst) {
    auto file = setupRecord();
    // handSize sits at offset 27, an odd offset, so the words after the 13-byte name are
    // unaligned.
    file[27] = 5;       // handSize
    file[28] = 0;
    // 0x03E8, read low byte first, is 1000.
    file[29] = 0xE8;    // displayMs 1000
    file[30] = 0x03;
    writeBytes("palmo.cfg", file);
    ASSERT_EQ(load().status, 0);

    const config::Settings& s = config::settings();
    // Unary + promotes the field, so a failure prints it as a number.
    EXPECT_EQ(+s.handSize, 5);
    EXPECT_EQ(+s.displayMs, 1000);
    // The fields after the changed ones are still read from their own offsets.
    EXPECT_EQ(+s.graphDriver, 9);
    EXPECT_EQ(+s.handSide, 1);
    EXPECT_EQ(config::settingsName(s.dictionaryName), "ABC");
}

// Anything but a regular file under the name is refused with the reason, never read
// (a FIFO with no writer would block the start, a device never end), and the defaults
// are taken.
TEST_F(ConfigTest, FileThatIsNotARegularFileIsRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    // A directory has its own reason; a FIFO and a link to a device share the other.
    const Case cases[] = {
        {"directory", [] { fs::create_directory("palmo.cfg"); }, "  It is a directory, not a file."},
        {"FIFO", [] { ASSERT_EQ(mkfifo("palmo.cfg", 0600), 0); }, "  It is not a regular file."},
        {"endless device", [] { fs::create_symlink("/dev/zero", "palmo.cfg"); }, "  It is not a regular file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever the last case made, whether directory, FIFO or link.
        fs::remove_all("palmo.cfg");
        c.make();
        const auto result = load("x");
        ASSERT_EQ(result.status, 0);
        const auto& notice = result.snapshots[0];
        EXPECT_EQ(cells(notice, 4, 1, 47), "  Configuration file palmo.cfg cannot be read. ");
        EXPECT_EQ(cells(notice, 5, 1, static_cast<int>(std::strlen(c.reason))), c.reason);
        EXPECT_EQ(cells(notice, 6, 1, 26), "  Using default values....");
        // The settings are the defaults as setDefaultSettings writes them onto a zeroed record.
        EXPECT_EQ(recordBytes(), [] {
            config::Settings d{};
            config::setDefaultSettings(d);
            std::vector<std::uint8_t> b(sizeof d);
            std::memcpy(b.data(), &d, sizeof d);
            return b;
        }());
    }
}

// Only the exact lower-case name is the settings file.
TEST_F(ConfigTest, FileNamedInCapitalsIsNotTheSettingsFile) {
    writeBytes("PALMO.CFG", setupRecord());
    const auto result = load("x");
    ASSERT_EQ(result.status, 0);
    // The capitalised file is not found, so the first-run notice appears instead of a load.
    EXPECT_EQ(cells(result.snapshots[0], 4, 1, 42), "  Optional configuration file not found.  ");
}

TEST_F(ConfigTest, MissingFileShowsTheNoticeThenTakesTheDefaults) {
    const auto result = load("x");
    ASSERT_EQ(result.status, 0);
    // The notice, then the screen after its key.
    ASSERT_EQ(result.snapshots.size(), 2u);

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
    // Loading with no file never creates one.
    EXPECT_FALSE(fs::exists("palmo.cfg")) << "the file comes only from saving";
}

TEST_F(ConfigTest, DefaultsKeepTheBytesBehindTheNameTerminators) {
    config::resetSettings();
    config::Settings& s = config::settings();
    // Filling the name fields first shows exactly which bytes setDefaultSettings writes.
    std::memset(s.textFileName, 'Z', sizeof s.textFileName);
    std::memset(s.dictionaryName, 'Z', sizeof s.dictionaryName);
    config::setDefaultSettings();

    // Defaults write a name and its zero and leave the rest. PALMO.TXT and its zero take 10 of 13
    // bytes, so three Z bytes remain, while PAL1 and its zero fill all 5 bytes of the dictionary
    // name.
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
    config::resetSettings();
    config::Settings& s = config::settings();
    std::memcpy(s.textFileName, "LONGERNAME.X", 13);
    config::setDefaultSettings();   // leaves "ME.X" behind the new terminator
    // Values other than the defaults, inside the accepted ranges.
    s.displayMs = 699;
    s.handSize = 12;
    // Captured before saving, so the file can be compared with the record as it stood.
    const auto saved = recordBytes();
    config::saveSettings();

    EXPECT_EQ(readBytes("palmo.cfg"), saved);
    // Only palmo.cfg remains in the directory; no temporary file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator{}), 1)
        << "nothing but palmo.cfg is left in the directory";

    config::resetSettings();
    // Reloading from a reset state gives back the same bytes, names' tails included.
    ASSERT_EQ(load().status, 0);
    EXPECT_EQ(recordBytes(), saved);
}

TEST_F(ConfigTest, SaveReplacesAnOlderLongerFileAndKeepsItsPermissions) {
    writeBytes("palmo.cfg", numberedBytes(100));
    // The old file's mode is owner read and write, group read.
    fs::permissions("palmo.cfg", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    config::resetSettings();
    config::setDefaultSettings();
    config::saveSettings();

    // The new file is exactly the record; no tail of the older 100 bytes remains.
    EXPECT_EQ(readBytes("palmo.cfg"), recordBytes());
    // The mode given to the older file is kept.
    EXPECT_EQ(fs::status("palmo.cfg").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ConfigTest, SaveThroughALinkKeepsTheLink) {
    fs::create_directory("shared");
    writeBytes("shared/real.cfg", numberedBytes(42));
    // palmo.cfg is a link into another directory.
    fs::create_symlink("shared/real.cfg", "palmo.cfg");
    config::resetSettings();
    config::setDefaultSettings();
    config::saveSettings();

    // The link itself stays, and the record goes to the file it points to.
    EXPECT_TRUE(fs::is_symlink("palmo.cfg"));
    EXPECT_EQ(readBytes("shared/real.cfg"), recordBytes());
    // No temporary or second file appears beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator("shared"), fs::directory_iterator{}), 1);
}

// Runs saveSettings expecting the failure path; returns what it wrote on rows 2 and 3
// (the message and the reason), trailing blanks cut.
std::string failingSave() {
    // Clears the simulated PC, so rows 2 and 3 hold only what the failed save writes.
    platform::resetPc();
    config::setDefaultSettings();
    try {
        // A failed save leaves through ProgramExit, which is caught here instead of ending the
        // test process.
        config::saveSettings();
    } catch (const platform::ProgramExit& e) {
        EXPECT_EQ(e.code, 1);
        std::string rows;
        for (int r = 2; r <= 3; ++r) {
            std::string row;
            for (int c = 1; c <= 80; ++c) row += static_cast<char>(platform::pc().text.at(c, r).ch);
            // find_last_not_of gives npos on an all-blank row, and npos + 1 wraps to 0, so such a
            // row comes back empty.
            rows += row.substr(0, row.find_last_not_of(' ') + 1) + (r == 2 ? "\n" : "");
        }
        return rows;
    }
    // Reached only if saveSettings returned normally.
    ADD_FAILURE() << "saveSettings returned after a failed save";
    return {};
}

TEST_F(ConfigTest, SaveThatCannotCreateTheFileEndsWithCodeOne) {
    // A directory with a file inside stands under the settings name.
    fs::create_directory("palmo.cfg");
    writeBytes("palmo.cfg/inside", {1, 2, 3});

    // The message is on row 2 and the reason on row 3.
    EXPECT_EQ(failingSave(), "Can't open file palmo.cfg to write.\nIt is a directory, not a file.");
    EXPECT_TRUE(fs::is_directory("palmo.cfg"));
    // The directory and its content are untouched.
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
    // A file-size limit of 20 bytes lets part of the 42-byte record through before writing fails.
    small.rlim_cur = 20;
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    auto* previousHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string message = failingSave();
    // The limit and the handler are restored before the checks run.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);

    // The reason is the system's text for EFBIG, under the same opening message.
    EXPECT_EQ(message, "Can't open file palmo.cfg to write.\n" + std::string(std::strerror(EFBIG)));
    // The old 42 bytes are intact, because the failed write never replaced them.
    EXPECT_EQ(readBytes("palmo.cfg"), old);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator{}), 1)
        << "no temporary file is left behind";
}

TEST_F(ConfigTest, SaveNeverReplacesWhatALinkPointsToUnlessItIsARegularFile) {
    // A FIFO named target, with palmo.cfg a link to it.
    ASSERT_EQ(mkfifo("target", 0600), 0);
    fs::create_symlink("target", "palmo.cfg");

    // What the link points to is not a regular file, so the save is refused.
    EXPECT_EQ(failingSave(), "Can't open file palmo.cfg to write.\nIt is not a regular file.");
    // Neither the FIFO nor the link is replaced.
    EXPECT_TRUE(fs::is_fifo("target"));
    EXPECT_TRUE(fs::is_symlink("palmo.cfg"));
}

}  // namespace
}  // namespace configtest
