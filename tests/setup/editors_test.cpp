// The Setup editors driven by key scripts: what each accepts, refuses and stores.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/console.h"
#include "settings/settings.h"
#include "setup/value_editors.h"
#include "support/setup_run.h"
#include "ui/ui_state.h"

namespace configtest {
namespace {

// Counts the whitespace-separated key names in a script, so "Down Down Enter" gives 3 and an empty
// script gives 0.
std::size_t keyCount(const std::string& keys) {
    std::istringstream in(keys);
    return static_cast<std::size_t>(std::distance(std::istream_iterator<std::string>(in),
                                                  std::istream_iterator<std::string>()));
}

// Counts the trace lines that begin with "key ". The rfind at position 0 is a prefix test, so a
// line holding "key " later in its text does not count. The result is compared with keyCount to
// tell whether the editor consumed the whole script.
std::size_t keysTaken(const headless::RunResult& result) {
    return static_cast<std::size_t>(std::count_if(result.trace.begin(), result.trace.end(),
                                                   [](const std::string& line) { return line.rfind("key ", 0) == 0; }));
}

// The run ended by itself after taking every key: the editor neither left early nor
// waited for more.
void expectEndedOnLastKey(const headless::RunResult& result, const std::string& keys) {
    // Status 0 is a run that finished inside the body. Status 3 is used elsewhere in this file for
    // a run whose keys ran out while the editor still wanted more.
    EXPECT_EQ(result.status, 0) << "the editor waited for more keys";
    EXPECT_EQ(keysTaken(result), keyCount(keys)) << "the editor ended before the last key";
}

// ---- Lists ----

struct ListCase {
    const char* name;
    std::function<int()> editor;
    int start;          // menuChoice on entry: the Setup item number
    std::string keys;
    int expected;
};

// A case prints as its name, so that its test's name reads the same in every run.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

// Combines the ConfigTest fixture with one ListCase per instance; runBody, cells and spanHasAttr
// come from that fixture.
class ListEditor : public ConfigTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListEditor, ReturnsTheAcceptedEntry) {
    const ListCase& c = GetParam();
    // Starts at -1 so that a body which never returns from the editor leaves a value that no case
    // expects.
    int returned = -1;
    const auto result = runBody({.keys = c.keys}, [&] {
        // The list reads menuChoice on entry as its starting bar position, so it must be set
        // before the editor is called.
        ui::state().menuChoice = static_cast<std::int16_t>(c.start);
        returned = c.editor();
    });
    expectEndedOnLastKey(result, c.keys);
    EXPECT_EQ(returned, c.expected);
}

// The final lambda names each instance after its case, so a failure reads as for example
// Lists/ListEditor.BackgroundEsc. In the first case the bar starts on entry 2. Four Downs reach
// entry 6, which the screen test below shows as MAGENTA. Both Enters there are refused. Four Ups
// go back to entry 2, and Enter returns 2. Wrap-around shows in the counts: Up from entry 1 gives
// 16 for chooseColor(0, …), 15 for chooseColor(1, …) and 3 for the CGA hand colours. A start of 5
// on the CGA list lands on entry 1.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListEditor,
    ::testing::Values(
        // Yellow text over a magenta bar background, as Setup asks for the text background.
        ListCase{"BackgroundRefusesTheBarBackground", [] { return setup::chooseBackgroundColor(14, 5); }, 2,
                 "Down Down Down Down Enter Enter Up Up Up Up Enter", 2},
        ListCase{"BackgroundStartsOnTheSetupItem", [] { return setup::chooseBackgroundColor(14, 5); }, 2,
                 "Enter", 2},
        ListCase{"BackgroundRefusesTheTextColour", [] { return setup::chooseBackgroundColor(3, 5); }, 1,
                 "Down Down Down Enter Down Enter", 5},
        ListCase{"BackgroundEsc", [] { return setup::chooseBackgroundColor(14, 5); }, 2, "Esc", 0},
        ListCase{"BackgroundEscEvenWhenAColourIsMinusOne", [] { return setup::chooseBackgroundColor(-1, 5); }, 1,
                 "Esc", 0},
        ListCase{"ColourFromOneRefusesNothingOverBlack", [] { return setup::chooseColor(1, 0); }, 1, "Up Enter", 15},
        ListCase{"ColourFromOneRefusesBlue", [] { return setup::chooseColor(1, 1); }, 1, "Enter Down Enter", 2},
        ListCase{"ColourFromZeroRefusesBlue", [] { return setup::chooseColor(0, 1); }, 1, "Down Enter Up Enter", 1},
        ListCase{"ColourFromZeroHasSixteen", [] { return setup::chooseColor(0, 1); }, 1, "Up Enter", 16},
        ListCase{"ColourEscIsNeverRefused", [] { return setup::chooseColor(0, -1); }, 1, "Esc", 0},
        ListCase{"ColourStartsOnTheSetupItem", [] { return setup::chooseColor(0, 99); }, 5, "Enter", 5},
        ListCase{"F1PutsTheBarOnTheFirstEntry", [] { return setup::chooseColor(0, 99); }, 5, "F1 Enter", 1},
        ListCase{"CgaHandColourStartAboveTheCount", [] { return setup::chooseCgaHandColor(); }, 5, "Enter", 1},
        ListCase{"CgaHandColourYellow", [] { return setup::chooseCgaHandColor(); }, 5, "Up Enter", 3},
        ListCase{"WordsModeStartsOnTheFirst", [] { return setup::chooseWordsMode(); }, 7, "Enter", 1},
        ListCase{"WordsModeMoreThanOne", [] { return setup::chooseWordsMode(); }, 7, "Down Enter", 2},
        ListCase{"WordsModeF1BackToTheFirst", [] { return setup::chooseWordsMode(); }, 7, "Down F1 Enter", 1},
        ListCase{"WordsModeEsc", [] { return setup::chooseWordsMode(); }, 7, "Down Esc", 0},
        ListCase{"HandSideLeft", [] { return setup::chooseHandSide(); }, 12, "Down Enter", 2},
        ListCase{"HandSideF1BackToTheFirst", [] { return setup::chooseHandSide(); }, 12, "Down F1 Enter", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, ListShowsItsEntriesKeepsTheBarOnARefusalAndRestoresTheScreen) {
    const std::string keys = "Down Down Down Down Enter Esc";
    // Six keys: four Downs to MAGENTA, a refused Enter, then Esc to close the list.
    const auto result = runBody({.keys = keys}, [] {
        ui::state().menuChoice = 2;
        setup::chooseBackgroundColor(14, 5);
    });
    // One snapshot before any key plus one per key. Index 5 is therefore the screen after the
    // refused Enter.
    ASSERT_EQ(result.snapshots.size(), 7u);
    const auto& first = result.snapshots[0];
    // The top border covers columns 60 to 74. The blank expected at column 75 checks that the
    // frame draws nothing past its right corner.
    EXPECT_EQ(cells(first, 3, 60, 75), "\xC9" + std::string(13, '\xCD') + "\xBB ");
    EXPECT_EQ(cells(first, 4, 62, 67), "BLACK ");
    EXPECT_EQ(cells(first, 11, 62, 71), "LIGHTGRAY ");
    EXPECT_EQ(cells(first, 12, 60, 75), "\xC8" + std::string(13, '\xCD') + "\xBC ");
    EXPECT_TRUE(spanHasAttr(first, 62, 5, 6, kBarAttr)) << "the bar starts on entry 2";

    const auto& afterRefusal = result.snapshots[5];
    EXPECT_TRUE(spanHasAttr(afterRefusal, 62, 9, 8, kBarAttr)) << "the bar stays on MAGENTA";
    // After the refusal, entry 2 has gone back to the plain text attribute, so only one entry
    // carries the bar.
    EXPECT_TRUE(spanHasAttr(afterRefusal, 62, 5, 6, kTextAttr));

    const auto& closed = result.snapshots.back();
    // After Esc, every row the box used, from the top border to the bottom border, must be blank
    // again.
    for (int row = 3; row <= 12; ++row) EXPECT_EQ(cells(closed, row, 60, 75), std::string(16, ' '));
}

// ---- The adapter list ----

struct Adapter {
    // Holds the five settings that an adapter choice writes. The defaulted == lets EXPECT_EQ
    // compare all five at once, and << prints a mismatch as driver/mode/size/color/background.
    int driver, mode, size, color, background;
    friend bool operator==(const Adapter&, const Adapter&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Adapter& a) {
        return out << a.driver << "/" << a.mode << "/" << a.size << "/" << a.color << "/" << a.background;
    }
};

constexpr Adapter kCga{1, 0, 3, 3, 0};
constexpr Adapter kEga{3, 1, 5, 14, 0};
constexpr Adapter kVga{9, 2, 6, 14, 0};
// The size 7 and colour 2 differ from every adapter's values, so a case can see whether a choice
// overwrote them or Esc kept them.
constexpr Adapter kBefore{1, 0, 7, 2, 0};   // CGA in force, with a size and colour of the user's

struct AdapterCase {
    const char* name;
    int detected;
    Adapter before;
    std::string keys;
    int status;     // 3: the list was still open when the keys ran out
    Adapter after;
};

// A case prints as its name, so that its test's name reads the same in every run.
void PrintTo(const AdapterCase& c, std::ostream* os) { *os << c.name; }

class AdapterList : public ConfigTest, public ::testing::WithParamInterface<AdapterCase> {};

TEST_P(AdapterList, RefusesAnAdapterBetterThanTheDetectedOne) {
    const AdapterCase& c = GetParam();
    // Runs before the body, so the settings hold the case's earlier values when chooseAdapter
    // starts.
    const auto prepare = [&](config::Settings& s) {
        s.graphDriver = static_cast<std::int16_t>(c.before.driver);
        s.graphMode = static_cast<std::int16_t>(c.before.mode);
        s.handSize = static_cast<std::int16_t>(c.before.size);
        s.handColor = static_cast<std::int16_t>(c.before.color);
        s.handBackground = static_cast<std::int16_t>(c.before.background);
    };
    // The detected adapter comes from the run options. The value -2 stands for a run where nothing
    // was detected, in which case every choice is accepted.
    const auto result = runBody({.keys = c.keys, .adapter = c.detected, .prepare = prepare},
                                [] { setup::chooseAdapter(); });
    EXPECT_EQ(result.status, c.status);
    // The taken-key count is checked only for runs that ended on their own; a status-3 run stopped
    // because the script ran out.
    if (c.status == 0) {
        EXPECT_EQ(keysTaken(result), keyCount(c.keys));
    }
    const config::Settings& s = config::settings();
    // The expected values also cover refusals. In EgaRefusedVgaKeepsItsValues the VGA values stay
    // stored even though the list is still open.
    EXPECT_EQ((Adapter{s.graphDriver, s.graphMode, s.handSize, s.handColor, s.handBackground}), c.after);
}

// In CgaHeldWhileVgaIsConfigured the detected adapter is CGA but VGA is already set. Esc does not
// leave the list, and Enter on the first entry then stores CGA.
INSTANTIATE_TEST_SUITE_P(
    Adapters, AdapterList,
    ::testing::Values(
        AdapterCase{"VgaAcceptsVga", 9, kBefore, "Down Down Enter", 0, kVga},
        AdapterCase{"VgaAcceptsEga", 9, kBefore, "Down Enter", 0, kEga},
        AdapterCase{"EscChangesNothing", 9, kBefore, "Esc", 0, kBefore},
        // On EGA: VGA is refused, its values stay and the list shows again on "CGA";
        // Esc cannot leave while 9 stands; EGA is accepted.
        AdapterCase{"EgaRefusedVgaKeepsItsValues", 3, kBefore, "Down Down Enter", 3, kVga},
        AdapterCase{"EgaEscHeldAfterARefusal", 3, kBefore, "Down Down Enter Esc Down Enter", 0, kEga},
        AdapterCase{"EgaBarBackOnCgaAfterARefusal", 3, kBefore, "Down Down Enter Enter", 0, kCga},
        AdapterCase{"CgaRefusesEga", 1, kBefore, "Down Enter Enter", 0, kCga},
        AdapterCase{"CgaHeldWhileVgaIsConfigured", 1, kVga, "Esc Enter", 0, kCga},
        AdapterCase{"F1StaysInTheList", 1, kBefore, "Down F1 Enter", 0, kCga},
        AdapterCase{"NoneDetectedAcceptsAnyChoice", -2, kBefore, "Down Down Enter", 0, kVga},
        AdapterCase{"NoneDetectedEscLeaves", -2, kVga, "Esc", 0, kVga}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, AdapterListShownAgainClosesOntoTheScreenFromBeforeIt) {
    const std::string keys = "Down Down Enter Enter";
    const auto result = runBody({.keys = keys, .adapter = 1}, [] {
        // Paints the whole screen in attribute 0x2A first, so the check after closing can tell the
        // old screen was restored rather than merely blanked.
        platform::textattr(0x2A);
        platform::clrscr();
        setup::chooseAdapter();
    });
    expectEndedOnLastKey(result, keys);
    // The keys are Down Down Enter (VGA, refused on CGA) and then Enter. Index 3 is the list drawn
    // again after the refusal, with the bar back on CGA in row 4.
    const auto& shownAgain = result.snapshots[3];
    EXPECT_EQ(cells(shownAgain, 4, 62, 64), "CGA");
    EXPECT_EQ(cells(shownAgain, 6, 62, 64), "VGA");
    EXPECT_EQ(cells(shownAgain, 7, 60, 68), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC ");
    EXPECT_TRUE(spanHasAttr(shownAgain, 62, 4, 3, kBarAttr));

    const auto& closed = result.snapshots.back();
    // The box used rows 3 to 7 and columns 60 to 68. Each cell there must be blank again and carry
    // 0x2A, the attribute painted before the list opened.
    for (int row = 3; row <= 7; ++row) {
        EXPECT_EQ(cells(closed, row, 60, 68), std::string(9, ' ')) << "row " << row;
        EXPECT_TRUE(spanHasAttr(closed, 60, row, 9, 0x2A)) << "row " << row;
    }
}

TEST_F(ConfigTest, CgaBackgroundNoteWaitsForOneKey) {
    // F1 is the only key given; any single key is expected to close the note.
    const auto result = runBody({.keys = "F1"}, [] { setup::showCgaBackgroundNote(); });
    expectEndedOnLastKey(result, "F1");
    const auto& note = result.snapshots[0];
    EXPECT_EQ(cells(note, 3, 60, 79), "\xC9" + std::string(17, '\xCD') + "\xBB ");
    EXPECT_EQ(cells(note, 4, 61, 74), " Black is only");
    EXPECT_EQ(cells(note, 5, 61, 74), "   valid CGA  ");
    EXPECT_EQ(cells(note, 6, 61, 74), "  background. ");
    // Once the key is taken, the note's text row is blank across the columns it used.
    EXPECT_EQ(cells(result.snapshots.back(), 4, 60, 79), std::string(20, ' '));
}

// ---- Typed values ----

struct NumberCase {
    const char* name;
    // The editor stores its result in the settings and returns nothing, so field reads the stored
    // value back as an int.
    void (*editor)();
    int (*field)(const config::Settings&);
    std::string keys;
    bool endsByItself;   // false: the run ends with the editor still wanting keys (status 3)
    int expected;
};

// A case prints as its name, so that its test's name reads the same in every run.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

// Builds a case for enterHandSize that reads handSize back.
NumberCase handSize(const char* name, std::string keys, bool endsByItself, int expected) {
    return {name, setup::enterHandSize, [](const config::Settings& s) -> int { return s.handSize; },
            std::move(keys), endsByItself, expected};
}

// Builds a case for enterDisplaySeconds that reads displayMs back.
NumberCase displayMs(const char* name, std::string keys, bool endsByItself, int expected) {
    return {name, setup::enterDisplaySeconds, [](const config::Settings& s) -> int { return s.displayMs; },
            std::move(keys), endsByItself, expected};
}

class NumberEditor : public ConfigTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberEditor, StoresOnlyAValueInRange) {
    const NumberCase& c = GetParam();
    const auto result = runBody({.keys = c.keys}, c.editor);
    // For cases marked false, status 3 shows that the editor, after refusing, was still waiting
    // for keys when the script ran out.
    if (c.endsByItself) expectEndedOnLastKey(result, c.keys);
    else EXPECT_EQ(result.status, 3);
    EXPECT_EQ(c.field(config::settings()), c.expected);
}

// From the default size 3.
INSTANTIATE_TEST_SUITE_P(
    HandSize, NumberEditor,
    ::testing::Values(handSize("Seven", "7 Enter", true, 7),
                      handSize("ZeroRefused", "0 Enter", false, 3),
                      handSize("EmptyRefused", "Enter", false, 3),
                      handSize("EscAfterARefusalKeepsTheOldSize", "0 Enter Esc", true, 3),
                      handSize("ThirdDigitEndsAndRefuses", "1 2 3", false, 3),
                      handSize("FieldClearedAfterARefusal", "1 2 3 5 Enter", true, 5),
                      handSize("LeadingZeroEndsAtTwelve", "0 1 2", true, 12),
                      handSize("ThirteenRefused", "1 3 Enter Esc", true, 3),
                      handSize("AltBIsItsScanCodeAZero", "1 Alt+B Enter", true, 10),
                      handSize("LettersIgnored", "a 8 Enter", true, 8),
                      handSize("BackspaceOnEmpty", "Backspace 4 Enter", true, 4),
                      handSize("BackspaceRemovesTheLast", "9 Backspace 4 Enter", true, 4)),
    [](const auto& info) { return std::string(info.param.name); });

// From the default 1000 ms.
INSTANTIATE_TEST_SUITE_P(
    DisplaySeconds, NumberEditor,
    ::testing::Values(displayMs("FifthCharacterEnds", "1 5 . 0 0", true, 15000),
                      displayMs("AboveFifteenRefused", "1 5 . 0 1 Esc", true, 1000),
                      displayMs("LonePointRefused", ". Enter Esc", true, 1000),
                      displayMs("EmptyRefused", "Enter", false, 1000),
                      displayMs("ATenth", ". 1 Enter", true, 100),
                      displayMs("BelowATenthRefused", ". 0 9 Enter Esc", true, 1000),
                      displayMs("SevenTenthsInSinglePrecision", ". 7 Enter", true, 699),
                      displayMs("OneAndAHalf", "1 . 5 Enter", true, 1500),
                      displayMs("Fifteen", "1 5 Enter", true, 15000),
                      displayMs("LeadingNumberOnly", "2 . 5 . 9", true, 2500),
                      displayMs("RefusedThenAccepted", "1 6 Enter 3 Enter", true, 3000),
                      displayMs("KeyWithoutACharacterIsItsScanCode", "1 Alt+B Enter", true, 10000)),
    [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
    const char* name;
    // 1 selects the text-file name and any other value the dictionary name.
    int which;
    std::string keys;
    // Compared byte for byte over the whole array. The typed name and one terminator overwrite the
    // start of the field, and the old bytes after them stay. "A.TXT" over "PALMO.TXT" leaves
    // "A.TXT\0TXT\0\0\0\0".
    std::string expectedBytes;   // the whole field afterwards
};

// A case prints as its name, so that its test's name reads the same in every run.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class EnterName : public ConfigTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(EnterName, StoresTheTypedNameWithItsTerminator) {
    const NameCase& c = GetParam();
    const auto result = runBody({.keys = c.keys}, [&] { setup::enterName(c.which); });
    expectEndedOnLastKey(result, c.keys);
    const config::Settings& s = config::settings();
    // The field is built with its full sizeof length, so bytes after the first terminator take
    // part in the comparison.
    const std::string field = c.which == 1 ? std::string(s.textFileName, sizeof s.textFileName)
                                           : std::string(s.dictionaryName, sizeof s.dictionaryName);
    EXPECT_EQ(field, c.expectedBytes);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Keys, EnterName,
    ::testing::Values(
        NameCase{"TextFile", 1, "A . T X T Enter", "A.TXT\0TXT\0\0\0\0"s},
        NameCase{"EmptyName", 1, "Enter", "\0ALMO.TXT\0\0\0\0"s},
        NameCase{"BlankMinusUnderscoreIgnored", 1, "A Space - _ B Enter", "AB\0MO.TXT\0\0\0\0"s},
        NameCase{"TwelfthCharacterEndsKeepingCase", 1, "a b c d e f G H I J . 1", "abcdefGHIJ.1\0"s},
        NameCase{"KeysWithoutACharacterIgnored", 1, "Alt+B F1 Up C Enter", "C\0LMO.TXT\0\0\0\0"s},
        NameCase{"BackspaceOnEmpty", 1, "Backspace Q Enter", "Q\0LMO.TXT\0\0\0\0"s},
        NameCase{"EscKeepsTheName", 1, "X Y Esc", "PALMO.TXT\0\0\0\0"s},
        NameCase{"DictionaryFourthCharacterEnds", 2, "w x y Z", "wxyZ\0"s},
        NameCase{"DictionaryShort", 2, "A B Enter", "AB\0""1\0"s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, TypedEditorShowsItsPromptAndTheStartupCursorAndClearsARefusedValue) {
    const auto result = runBody({.keys = "1 2 3 Esc"}, [] {
        // Hides the cursor first, so the editor's cursor shape can be checked separately from the
        // shape it started with.
        platform::setCursorShape(platform::hiddenCursorShape);
        setup::enterHandSize();
    });
    // Four keys give five snapshots. Index 2 follows "1 2" and index 3 follows the refused "3".
    ASSERT_EQ(result.snapshots.size(), 5u);
    const auto& typing = result.snapshots[2];
    EXPECT_EQ(cells(typing, 4, 61, 74), "Size of hands?");
    EXPECT_EQ(cells(typing, 5, 63, 72), "( 1 - 12 )");
    EXPECT_EQ(cells(typing, 6, 61, 64), "12  ");
    EXPECT_EQ(typing.model.text.cursorShape, 0x0607) << "the cursor as it was at start-up";
    // After two characters from column 61, the cursor sits at column 63 on the field row.
    EXPECT_EQ(typing.model.text.cursorX, 63);
    EXPECT_EQ(typing.model.text.cursorY, 6);

    const auto& refused = result.snapshots[3];
    // The refused 123 is wiped from the field, and the cursor goes back to column 61 for new
    // input.
    EXPECT_EQ(cells(refused, 6, 61, 64), "    ");
    EXPECT_EQ(refused.model.text.cursorX, 61);
}

}  // namespace
}  // namespace configtest
