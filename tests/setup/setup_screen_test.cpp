// The Setup screen: its layout and value column, what each item changes, the help
// key and the save question. Frame position (x, y) is screen (x + 14, y + 2).
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "frontends/headless/scripted_run.h"
#include "settings/settings.h"
#include "setup/setup_screen.h"
#include "shell/program.h"
#include "support/setup_run.h"
#include "ui/ui_state.h"

namespace configtest {
namespace {

namespace fs = std::filesystem;

// Screen column where every item's value starts; by the frame offset that is frame column 27.
constexpr int kValueColumn = 41;
// Item n sits on screen row n + 5, so the 13 items fill rows 6 to 18, inside the frame edges drawn
// on rows 3 and 22.
int itemRow(int item) { return item + 5; }

// Runs only the Setup screen under runBody with the given keys. prepare edits the settings record
// before the first snapshot, which is the snapshot the value cases read. adapter goes to runBody
// apart from the record's graphDriver: with the default 9, item 11 still shows "CGA ".
headless::RunResult runSetup(const std::string& keys, std::function<void(config::Settings&)> prepare = {},
                             int adapter = 9) {
    return runBody({.keys = keys, .adapter = adapter, .prepare = std::move(prepare)}, [] { setup::runSetup(); });
}

// Every key name gets a trailing blank, so repeat("Down", 2) is "Down Down " and another key name
// can be appended directly, as the Words and editor tests do.
std::string repeat(const char* key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += std::string(key) + " ";
    return keys;
}

// The value column for items 1 to 13 with the record as it starts. Trailing blanks belong to the
// table names: item 6 reads "BLACK" as in the CGA table, colour names such as "BLUE  " carry
// blanks, and item 11's "CGA " is adapterName(1).
const char* const kDefaultValues[13] = {"YELLOW ", "BLUE  ",    "WHITE ", "MAGENTA ", "YELLOW ",
                                        "BLACK",   "1",         "PALMO.TXT", "3",     "1.0",
                                        "CGA ",    "RIGHT",     "PAL1"};

// Reads one cell past each value and expects a blank there, so leftovers of a longer earlier value
// also fail. Item 10, "1.0", is read from row 15, columns 41 to 44, as "1.0 ".
void expectValueColumn(const headless::Snapshot& screen, const char* const (&values)[13]) {
    for (int item = 1; item <= 13; ++item) {
        const std::string expected = values[item - 1];
        EXPECT_EQ(cells(screen, itemRow(item), kValueColumn, kValueColumn + static_cast<int>(expected.size())),
                  expected + " ")
            << "item " << item;
    }
}

// "Esc n" leaves Setup and declines the save, giving three snapshots: the screen as Esc is
// awaited, the save question as n is awaited, and a last one. Only the first two are checked.
TEST_F(ConfigTest, SetupShowsItsFrameItemsAndTheDefaultValues) {
    const auto result = runSetup("Esc n");
    ASSERT_EQ(result.status, 0);
    ASSERT_EQ(result.snapshots.size(), 3u);
    const auto& screen = result.snapshots[0];

    EXPECT_EQ(cells(screen, 2, 25, 47), "***  P A L M O R A  ***");
    EXPECT_EQ(cells(screen, 24, 18, 66), "**  Arrow keys to select, then press <enter>.  **");
    // The top edge runs 43 cells from column 15, which is frame column 1; the blank read at column
    // 58 shows that nothing is drawn past it.
    EXPECT_EQ(cells(screen, 3, 15, 58), "\xC9" + std::string(41, '\xCD') + "\xBB ");
    EXPECT_EQ(cells(screen, 22, 15, 58), "\xC8" + std::string(41, '\xCD') + "\xBC ");
    EXPECT_EQ(cells(screen, 4, 25, 44), " C O N F I G U R E !");
    EXPECT_TRUE(spanHasAttr(screen, 25, 4, 20, kBarAttr));
    EXPECT_EQ(cells(screen, 20, 21, 48), "  Press  ESC  when finished.");
    EXPECT_EQ(cells(screen, itemRow(1), 16, 27), " Text Color ");
    EXPECT_TRUE(spanHasAttr(screen, 16, itemRow(1), 12, kBarAttr)) << "the bar starts on item 1";
    EXPECT_EQ(cells(screen, itemRow(7), 16, 36), " Words - more than 1 ");
    EXPECT_TRUE(spanHasAttr(screen, 16, itemRow(7), 21, kTextAttr));
    EXPECT_EQ(cells(screen, itemRow(12), 16, 30), " Hands - R or L");
    EXPECT_EQ(cells(screen, itemRow(13), 16, 27), " Dictionary ");
    expectValueColumn(screen, kDefaultValues);
    EXPECT_TRUE(spanHasAttr(screen, 1, 1, 80, kTextAttr)) << "the whole screen in the text pair";

    const auto& question = result.snapshots[1];
    EXPECT_EQ(cells(question, 20, 20, 49), "  Save new config file. Y/N ? ");
    EXPECT_TRUE(spanHasAttr(question, 20, 20, 29, kBarAttr));
    EXPECT_EQ(ui::state().menuChoice, 0);
}

// One value-column case: prepare sets record fields before Setup draws, and item picks the row to
// read.
struct ValueCase {
    const char* name;
    std::function<void(config::Settings&)> prepare;
    int item;
    std::string expected;   // followed on the screen by a blank
};

// A case prints as its name, so that its test's name reads the same in every run.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class ValueColumn : public ConfigTest, public ::testing::WithParamInterface<ValueCase> {};

// Only the first snapshot is read: the screen as Esc is awaited, before any key has acted.
TEST_P(ValueColumn, NamesWhatTheRecordHolds) {
    const ValueCase& c = GetParam();
    const auto result = runSetup("Esc n", c.prepare);
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(cells(result.snapshots[0], itemRow(c.item), kValueColumn,
                    kValueColumn + static_cast<int>(c.expected.size())),
              c.expected + " ");
}

// Display times show in seconds to one decimal, rounded, so 699 ms gives "0.7", not "0.6". The
// hand colour's name depends on graphDriver: with the default driver, 2 reads from the CGA palette
// as "LIGHTRED ", while with driver 3 it is colour 2, "GREEN ". wordsMode prints as a plain signed
// number. Names copied without a terminating zero still show only their letters and then a blank.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueColumn,
    ::testing::Values(
        ValueCase{"SevenTenths", [](config::Settings& s) { s.displayMs = 699; }, 10, "0.7"},
        ValueCase{"Fifteen", [](config::Settings& s) { s.displayMs = 15000; }, 10, "15.0"},
        ValueCase{"ATenth", [](config::Settings& s) { s.displayMs = 100; }, 10, "0.1"},
        ValueCase{"CgaHandColourByPalette", [](config::Settings& s) { s.handColor = 2; }, 5, "LIGHTRED "},
        ValueCase{"EgaHandColourByNumber", [](config::Settings& s) { s.graphDriver = 3; s.handColor = 2; }, 5,
                  "GREEN "},
        ValueCase{"EgaHandBackground", [](config::Settings& s) { s.graphDriver = 3; s.handBackground = 0; }, 6,
                  "BLACK "},
        ValueCase{"VgaAdapter", [](config::Settings& s) { s.graphDriver = 9; }, 11, "VGA "},
        ValueCase{"LeftHand", [](config::Settings& s) { s.handSide = 1; }, 12, "LEFT"},
        ValueCase{"WordsModeAsNumber", [](config::Settings& s) { s.wordsMode = -7; }, 7, "-7"},
        // Values no editor stores, as a file may hold them.
        ValueCase{"ColourOutsideTheTable", [](config::Settings& s) { s.textColor = 99; }, 1, "?"},
        ValueCase{"CgaEntryOutsideTheTable", [](config::Settings& s) { s.handColor = 14; }, 5, "?"},
        ValueCase{"DriverErrorCode", [](config::Settings& s) { s.graphDriver = -2; }, 11, "?"},
        ValueCase{"HandSideOutsideTheTable", [](config::Settings& s) { s.handSide = 7; }, 12, "?"},
        ValueCase{"NameWithoutTerminator",
                  [](config::Settings& s) { std::memcpy(s.textFileName, "ABCDEFGHIJKLM", 13); }, 8,
                  "ABCDEFGHIJKLM"},
        ValueCase{"DictionaryWithoutTerminator",
                  [](config::Settings& s) { std::memcpy(s.dictionaryName, "WXYZQ", 5); }, 13, "WXYZQ"}),
    [](const auto& info) { return std::string(info.param.name); });

// One item case: keys start with the bar on item 1, and field reads the edited value back as text,
// so numeric fields and names compare the same way.
struct ItemCase {
    const char* name;
    std::function<void(config::Settings&)> prepare;
    std::string keys;   // "Esc n" follows
    std::function<std::string(const config::Settings&)> field;
    std::string expected;
};

// A case prints as its name, so that its test's name reads the same in every run.
void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.name; }

class SetupItem : public ConfigTest, public ::testing::WithParamInterface<ItemCase> {};

// The keys plus "Esc n" leave without saving, so the value is read from the live record, where an
// edit stays in force without a save.
TEST_P(SetupItem, EditsItsFieldWithItsPairRefusals) {
    const ItemCase& c = GetParam();
    const auto result = runSetup(c.keys + " Esc n", c.prepare);
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(c.field(config::settings()), c.expected);
}

// A signed word of the record by its offset (a member pointer would lose the packing).
auto number(std::size_t offset) {
    // The returned reader keeps only the offset, so one helper serves every 16-bit field and
    // prints it in decimal, for example a stored -7 as "-7".
    return [offset](const config::Settings& s) {
        std::int16_t value;
        std::memcpy(&value, reinterpret_cast<const char*>(&s) + offset, sizeof value);
        return std::to_string(value);
    };
}

// For cases that need the record as it starts.
const auto kNoChange = [](config::Settings&) {};
// EGA with hand colour 5, so the hand background list refuses entry 5.
const auto kEga = [](config::Settings& s) { s.graphDriver = 3; s.graphMode = 1; s.handColor = 5; };

// Up from item 1 wraps to the last item: one Up reaches Dictionary, two reach Hand side, three
// Adapter and four Display time. A refused choice leaves the list open, so the next keys pick
// again. Seconds are stored as milliseconds, so "2" gives 2000. The CGA hand colour list opens on
// entry 1 whatever the record holds, so one Down picks 2. Esc in the hand-side list keeps 0. On
// CGA the hand background ends as 0 after Enter and one more key, although 4 was set.
INSTANTIATE_TEST_SUITE_P(
    Items, SetupItem,
    ::testing::Values(
        // Text colour over blue: blue refused, then green.
        ItemCase{"TextColour", kNoChange, "Enter Down Enter Down Enter", number(offsetof(config::Settings, textColor)), "2"},
        // Text background from blue: magenta (the bar background) refused, then brown.
        ItemCase{"TextBackground", kNoChange, "Down Enter Down Down Down Down Enter Down Enter",
                 number(offsetof(config::Settings, textBackground)), "6"},
        // Bar colour from green: magenta (the bar background) refused, then brown.
        ItemCase{"BarColour", kNoChange, "Down Down Enter Down Down Down Enter Down Enter",
                 number(offsetof(config::Settings, barColor)), "6"},
        // Bar background from cyan: blue (the text background) refused, then black.
        ItemCase{"BarBackground", kNoChange, "Down Down Down Enter Up Up Enter Up Enter",
                 number(offsetof(config::Settings, barBackground)), "0"},
        ItemCase{"HandColourOnCga", kNoChange, "Down Down Down Down Enter Down Enter",
                 number(offsetof(config::Settings, handColor)), "2"},
        // On EGA entry n is colour n: from colour 5, colour 4 (the hand background) refused, then 3.
        ItemCase{"HandColourOnEgaStartsAtColourOne",
                 [](config::Settings& s) { s.graphDriver = 3; s.handBackground = 4; },
                 "Down Down Down Down Enter Up Enter Up Enter", number(offsetof(config::Settings, handColor)), "3"},
        ItemCase{"HandBackgroundOnCgaIsBlack", [](config::Settings& s) { s.handBackground = 4; },
                 "Down Down Down Down Down Enter x", number(offsetof(config::Settings, handBackground)), "0"},
        // Hand background from magenta, the hand colour: refused, then brown.
        ItemCase{"HandBackgroundOnEga", kEga, "Down Down Down Down Down Enter Enter Down Enter",
                 number(offsetof(config::Settings, handBackground)), "6"},
        ItemCase{"TextFileName", kNoChange, "Down Down Down Down Down Down Down Enter B . t x t Enter",
                 [](const config::Settings& s) { return config::settingsName(s.textFileName); }, "B.txt"},
        ItemCase{"HandSize", kNoChange, "Down Down Down Down Down Down Down Down Enter 1 1 Enter",
                 number(offsetof(config::Settings, handSize)), "11"},
        ItemCase{"DisplaySeconds", kNoChange, "Up Up Up Up Enter 2 Enter",
                 [](const config::Settings& s) { return std::to_string(s.displayMs); }, "2000"},
        ItemCase{"Adapter", kNoChange, "Up Up Up Enter Down Enter", number(offsetof(config::Settings, graphDriver)), "3"},
        ItemCase{"HandSide", kNoChange, "Up Up Enter Down Enter", number(offsetof(config::Settings, handSide)), "1"},
        ItemCase{"HandSideEsc", kNoChange, "Up Up Enter Down Esc", number(offsetof(config::Settings, handSide)), "0"},
        ItemCase{"Dictionary", kNoChange, "Up Enter X Y Z W",
                 [](const config::Settings& s) { return config::settingsName(s.dictionaryName); }, "XYZW"}),
    [](const auto& info) { return std::string(info.param.name); });

// One Words case: driver becomes the record's graphDriver, listKeys run in the list that item 7
// opens, and the last two fields are the expected mode and hand size.
struct WordsCase {
    const char* name;
    int driver;
    std::string listKeys;
    int wordsMode, handSize;
};

// A case prints as its name, so that its test's name reads the same in every run.
void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.name; }

class WordsItem : public ConfigTest, public ::testing::WithParamInterface<WordsCase> {};

TEST_P(WordsItem, SetsTheModeAndTheAdaptersHandSize) {
    const WordsCase& c = GetParam();
    // Six Downs put the bar on item 7. The record starts at mode 2 and size 9, so any change, or
    // the lack of one, shows.
    const auto result = runSetup(repeat("Down", 6) + "Enter " + c.listKeys + " Esc n", [&](config::Settings& s) {
        s.graphDriver = static_cast<std::int16_t>(c.driver);
        s.wordsMode = 2;
        s.handSize = 9;
    });
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(+config::settings().wordsMode, c.wordsMode);
    EXPECT_EQ(+config::settings().handSize, c.handSize);
}

// Taking the first entry sets mode 1 and a hand size that depends on the adapter: 2 on EGA and 1
// on CGA. The second entry on VGA sets mode 2 with size 2. Esc leaves both fields as prepared.
INSTANTIATE_TEST_SUITE_P(Choices, WordsItem,
                         ::testing::Values(WordsCase{"OneHandOnEga", 3, "Enter", 1, 2},
                                           WordsCase{"OneHandOnCga", 1, "Enter", 1, 1},
                                           WordsCase{"MoreThanOneOnVga", 9, "Down Enter", 2, 2},
                                           WordsCase{"EscChangesNeither", 3, "Esc", 2, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, EditorRunsUnderItsLabelAndTheBarComesBackToItsItem) {
    // Eight Downs reach item 9, Hand size; 7 is typed and accepted, then Esc and n end Setup.
    const auto result = runSetup(repeat("Down", 8) + "Enter 7 Enter Esc n");
    ASSERT_EQ(result.status, 0);
    // A snapshot is taken as each key is awaited, counting from zero, so index 9 is the screen
    // waiting for "7", with the editor open after Enter.
    const auto& editing = result.snapshots[9];
    // While the editor runs, the title row shows the item's label under the bar, padded with
    // blanks that cover the rest of the title.
    EXPECT_EQ(cells(editing, 4, 25, 46), " Hand Size " + std::string(11, ' '));
    EXPECT_TRUE(spanHasAttr(editing, 25, 4, 11, kBarAttr));
    EXPECT_TRUE(spanHasAttr(editing, 36, 4, 11, kTextAttr));
    EXPECT_EQ(cells(editing, 4, 61, 74), "Size of hands?") << "the editor's pop-up beside the frame";

    // Index 11 waits for Esc, once the editor has closed.
    const auto& after = result.snapshots[11];
    EXPECT_TRUE(spanHasAttr(after, 16, itemRow(9), 11, kBarAttr));
    EXPECT_TRUE(spanHasAttr(after, 16, itemRow(1), 12, kTextAttr));
    EXPECT_EQ(cells(after, itemRow(9), kValueColumn, kValueColumn + 1), "7 ");
    EXPECT_EQ(cells(after, 4, 25, 44), " C O N F I G U R E !");
}

TEST_F(ConfigTest, NewTextBackgroundRedrawsTheWholeScreen) {
    // Item 2 moves from blue down two entries to cyan.
    const auto result = runSetup("Down Enter Down Down Enter Esc n");
    ASSERT_EQ(result.status, 0);
    const auto& after = result.snapshots[5];
    // These rows lie outside the frame.
    for (int row : {1, 2, 24, 25}) EXPECT_TRUE(spanHasAttr(after, 1, row, 80, 0x3E)) << "row " << row;
    EXPECT_TRUE(spanHasAttr(after, 16, itemRow(2), 17, kBarAttr));
    EXPECT_EQ(cells(after, itemRow(2), kValueColumn, kValueColumn + 5), "CYAN  ");
}

// Item 5's list opens and the first Enter takes its first entry. Then, on CGA, item 6 goes to
// black after Enter and one key. The record starts with hand background 4, so the change is
// visible.
TEST_F(ConfigTest, CgaHandItemsUseThePaletteNames) {
    const auto result = runSetup(repeat("Down", 4) + "Enter Enter Down Enter x Esc n",
                                 [](config::Settings& s) { s.handBackground = 4; });
    ASSERT_EQ(result.status, 0);
    // Index 5 waits for the second Enter, with item 5's list open. It shows palette names, entry 1
    // on row 4 and entry 3 on row 6, above its bottom edge on row 7.
    const auto& cgaList = result.snapshots[5];
    EXPECT_EQ(cells(cgaList, 4, 62, 72), "LIGHTGREEN ");
    EXPECT_EQ(cells(cgaList, 6, 62, 68), "YELLOW ");
    EXPECT_EQ(cells(cgaList, 7, 60, 77), "\xC8" + std::string(15, '\xCD') + "\xBC ");

    // Three from the end is the screen as Esc is awaited, after both items have changed; counting
    // from the end keeps the index right however many keys come before.
    const auto& after = result.snapshots.end()[-3];
    EXPECT_EQ(cells(after, itemRow(5), kValueColumn, kValueColumn + 11), "LIGHTGREEN  ");
    EXPECT_EQ(cells(after, itemRow(6), kValueColumn, kValueColumn + 5), "BLACK ");
}

// F1 on item 3 opens help, the two keys leave it, and the bar returns to item 1 rather than item
// 3.
TEST_F(ConfigTest, F1ShowsHelpThenTheBarStandsOnTheFirstItem) {
    const auto result = runSetup("Down Down F1 x x Esc n");
    ASSERT_EQ(result.status, 0);
    // Index 3 waits for the first key after F1, with help on screen.
    const auto& help = result.snapshots[3];
    EXPECT_NE(cells(help, 2, 1, 80).find("Palmora   Ver 2.5"), std::string::npos);
    // Index 5 waits for Esc, after help has closed.
    const auto& after = result.snapshots[5];
    EXPECT_TRUE(spanHasAttr(after, 16, itemRow(1), 12, kBarAttr));
    EXPECT_TRUE(spanHasAttr(after, 16, itemRow(3), 11, kTextAttr));
}

// One answer to the save question, and whether palmo.cfg must exist afterwards.
struct SaveCase {
    const char* name;
    std::string answer;
    bool saves;
};

// A case prints as its name, so that its test's name reads the same in every run.
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveQuestion : public ConfigTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveQuestion, WritesTheFileOnlyOnY) {
    const SaveCase& c = GetParam();
    // Three Ups reach item 11, Adapter; Down then Enter picks driver 3.
    const auto result = runSetup("Up Up Up Enter Down Enter Esc " + c.answer);   // EGA, so there is a change
    ASSERT_EQ(result.status, 0);
    ASSERT_EQ(+config::settings().graphDriver, 3) << "the change stays in force either way";
    // The file must match recordBytes() byte for byte; any other answer must leave no file at all.
    if (c.saves) EXPECT_EQ(readBytes("palmo.cfg"), recordBytes());
    else EXPECT_FALSE(fs::exists("palmo.cfg"));
}

// Only y and Y save; Enter, F1 and Alt+Y each count as a no.
INSTANTIATE_TEST_SUITE_P(Answers, SaveQuestion,
                         ::testing::Values(SaveCase{"LowerY", "y", true}, SaveCase{"UpperY", "Y", true},
                                           SaveCase{"LowerN", "n", false}, SaveCase{"UpperN", "N", false},
                                           SaveCase{"Enter", "Enter", false}, SaveCase{"F1", "F1", false},
                                           SaveCase{"AltY", "Alt+Y", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, SaveThatCannotWriteEndsTheProgramWithCodeOne) {
    // A directory named palmo.cfg makes opening the file for writing fail.
    fs::create_directory("palmo.cfg");
    // Answering y then ends the run with status 1 and the message on row 21, and the directory is
    // left as it was.
    const auto result = runSetup("Esc y");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(cells(result.snapshots.back(), 21, 1, 80).find("Can't open file palmo.cfg to write."),
              std::string::npos);
    EXPECT_TRUE(fs::is_directory("palmo.cfg"));
}

// The whole program: first start without a file, the notice, then Setup from the main
// menu shows the defaults; leaving without saving writes nothing.
TEST_F(ConfigTest, FirstStartShowsTheDefaultsInSetup) {
    headless::Options options;
    // The notice, the message of the missing dictionary, Setup from the main menu, Exit.
    options.keys = "x x S Esc n E";
    // runScripted drives the whole program, started through shell::runProgram with no arguments.
    const auto result = headless::runScripted(options, [](platform::Host& host) {
        return shell::runProgram(host, {});
    });
    ASSERT_EQ(result.status, 0);
    // The Setup screen is found by its title rather than by index, since the notice and message
    // screens come first.
    const auto setup = std::find_if(result.snapshots.begin(), result.snapshots.end(), [](const auto& shot) {
        return cells(shot, 4, 25, 44) == " C O N F I G U R E !";
    });
    ASSERT_NE(setup, result.snapshots.end());
    expectValueColumn(*setup, kDefaultValues);
    // Esc and n declined the save, so no palmo.cfg exists after the run, as none existed at the
    // start.
    EXPECT_FALSE(fs::exists("palmo.cfg"));
}

}  // namespace
}  // namespace configtest
