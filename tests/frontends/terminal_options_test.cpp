// The command line of palmora and the schedule of its pauses: pure, no terminal.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "frontends/terminal/command_line.h"
#include "frontends/terminal/pause_schedule.h"

namespace terminal {
namespace {

using Action = CommandLine::Action;
using Args = std::vector<std::string>;

TEST(TerminalCommandLine, OptionsNumbersAndRefusals) {
    struct Case {
        Args args;
        const char* variable;
        Action action;
        GraphicsChoice graphics;
        Args programArgs;
    };
    const Case cases[] = {
        {{}, nullptr, Action::Run, GraphicsChoice::Auto, {}},
        {{"1"}, nullptr, Action::Run, GraphicsChoice::Auto, {"1"}},
        {{"-5"}, nullptr, Action::Run, GraphicsChoice::Auto, {"-5"}},   // a negative number is the program's
        {{"--graphics=sixel", "2"}, nullptr, Action::Run, GraphicsChoice::Sixel, {"2"}},
        {{"2", "--graphics=symbols"}, "kitty", Action::Run, GraphicsChoice::Symbols, {"2"}},   // the option wins
        {{}, "iterm2", Action::Run, GraphicsChoice::Iterm2, {}},
        {{}, "", Action::Run, GraphicsChoice::Auto, {}},
        {{"--", "--help"}, nullptr, Action::Run, GraphicsChoice::Auto, {"--help"}},
        {{"--practice"}, nullptr, Action::Run, GraphicsChoice::Auto, {"--practice"}},
        {{"--practice=my words.txt", "--graphics=kitty"}, nullptr, Action::Run, GraphicsChoice::Kitty,
         {"--practice=my words.txt"}},
        {{"--practiced"}, nullptr, Action::Refuse, GraphicsChoice::Auto, {}},
        {{"7", "--help"}, nullptr, Action::Help, GraphicsChoice::Auto, {}},
        {{"--version"}, "nonsense", Action::Version, GraphicsChoice::Auto, {}},
        {{"--helpme"}, nullptr, Action::Refuse, GraphicsChoice::Auto, {}},
        {{"--graphics=vt100"}, nullptr, Action::Refuse, GraphicsChoice::Auto, {}},
        {{"--graphics", "sixel"}, nullptr, Action::Refuse, GraphicsChoice::Auto, {}},
        {{}, "pixels", Action::Refuse, GraphicsChoice::Auto, {}},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown + "PALMORA_GRAPHICS=" + (c.variable ? c.variable : "(unset)"));
        const CommandLine line = parseCommandLine(c.args, c.variable);
        EXPECT_EQ(line.action, c.action);
        if (c.action == Action::Refuse) {
            EXPECT_FALSE(line.problem.empty());
        }
        if (c.action != Action::Run) continue;
        EXPECT_EQ(line.graphics, c.graphics);
        EXPECT_EQ(line.programArgs, c.programArgs);
    }
    EXPECT_EQ(parseCommandLine({"--bogus"}, nullptr).problem, "unknown option \"--bogus\"");
    // The directory to run in, in either form; after "--" it is the program's argument.
    EXPECT_EQ(parseCommandLine({"--data-dir", "class", "1"}, nullptr).dataDir, "class");
    EXPECT_EQ(parseCommandLine({"--data-dir", "class", "1"}, nullptr).programArgs, Args{"1"});
    EXPECT_EQ(parseCommandLine({"--data-dir=."}, nullptr).dataDir, ".");
    EXPECT_EQ(parseCommandLine({}, nullptr).dataDir, std::nullopt);
    EXPECT_EQ(parseCommandLine({"--", "--data-dir=x"}, nullptr).programArgs, Args{"--data-dir=x"});
    EXPECT_EQ(parseCommandLine({"--data-dir"}, nullptr).problem, "--data-dir needs a directory");
    EXPECT_EQ(helpText().rfind(usageLine(), 0), 0u) << "help starts with the usage line";
    EXPECT_NE(helpText().find("  --practice=FILE "), std::string::npos);
}

using Clock = PauseSchedule::Clock;
using std::chrono::milliseconds;

Clock::time_point at(double ms) {
    return Clock::time_point{} + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms));
}

TEST(PauseSchedule, PicturesAreSentAtTheEndOfTheirPauseWhateverTheDrawingCosts) {
    PauseSchedule s;
    // The first pause knows no cost yet: it hands back 2 ms early.
    EXPECT_EQ(s.sendAt(at(1000)), at(1000));
    EXPECT_EQ(s.begin(at(1000), 100), at(1098));
    s.ended(at(1098));
    // The program needs 4 ms for the next picture: it is late by 2 ms, and the next
    // pause is still meant to end at 1200, with a margin of 2 x 4 + 2 ms now.
    EXPECT_EQ(s.sendAt(at(1102)), at(1102));
    EXPECT_EQ(s.begin(at(1102.2), 100), at(1190));
    s.ended(at(1190));
    // Pictures that take from 1 to 4 ms, held until their time, are sent on it.
    Clock::time_point woke = at(1190);
    for (int i = 0; i < 1000; ++i) {
        const Clock::time_point ready = woke + milliseconds(1 + i % 4);
        const Clock::time_point sent = s.sendAt(ready);
        EXPECT_EQ(sent, at(1200 + 100.0 * i)) << "sign " << i;
        woke = s.begin(sent, 100);
        EXPECT_EQ(woke, sent + milliseconds(90)) << "sign " << i;
        s.ended(woke);
        EXPECT_TRUE(s.holding(woke));
        EXPECT_FALSE(s.holding(sent + milliseconds(100)));
    }
}

TEST(PauseSchedule, LateOrInterruptedChainsStartAgain) {
    PauseSchedule s;
    s.begin(at(0), 100);
    s.ended(at(99));
    // The program spent half a second before its next picture: sent at once, and a new
    // chain begins from it. The margin is now the most there is, more than the pause:
    // the pause hands back at once.
    EXPECT_EQ(s.sendAt(at(600)), at(600));
    EXPECT_EQ(s.begin(at(600), 100), at(600));
    EXPECT_EQ(s.margin(), PauseSchedule::kMostMargin);
    s.ended(at(600));
    // A key wait: its picture too waits for the pause's end, then the chain is broken.
    EXPECT_EQ(s.sendAt(at(601)), at(700));
    s.interrupt();
    EXPECT_FALSE(s.holding(at(601)));
    EXPECT_EQ(s.sendAt(at(900)), at(900));
    // A pause shorter than the margin hands back at once, never before it began.
    EXPECT_EQ(s.begin(at(903), 0), at(903));
}

}  // namespace
}  // namespace terminal
