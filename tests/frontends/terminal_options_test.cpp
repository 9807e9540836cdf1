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
    EXPECT_EQ(helpText().rfind(usageLine(), 0), 0u) << "help starts with the usage line";
}

using Clock = PauseSchedule::Clock;
using std::chrono::milliseconds;

Clock::time_point at(double ms) {
    return Clock::time_point{} + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms));
}

TEST(PauseSchedule, ChainedPausesKeepTheirTargetsWhateverTheDrawingCosts) {
    PauseSchedule s;
    // The first pause knows no cost yet: it lasts its length from the moment it was sent.
    EXPECT_EQ(s.begin(at(1000), 100), at(1100));
    s.ended(at(1100));
    // The next picture took 4 ms: that sign began at 1104 but was meant for 1100, so
    // its pause ends at 1200 less the 4 ms the next picture will take.
    EXPECT_EQ(s.begin(at(1104), 100), at(1196));
    s.ended(at(1196.1));
    // Drawing gets slower (6 ms): the estimate follows, the chain holds 1300.
    const Clock::time_point third = s.begin(at(1202.1), 100);
    EXPECT_EQ(s.estimate(), milliseconds(5));
    EXPECT_EQ(third, at(1295));
    s.ended(at(1295));
    // Over a thousand signs with a steady cost every sign appears on its target.
    Clock::time_point woke = at(1295);
    for (int i = 0; i < 1000; ++i) {
        const Clock::time_point sent = woke + milliseconds(5);
        EXPECT_EQ(sent, at(1300 + 100.0 * i)) << "sign " << i;
        woke = s.begin(sent, 100);
        s.ended(woke);
    }
}

TEST(PauseSchedule, LateOrInterruptedChainsStartAgain) {
    PauseSchedule s;
    s.begin(at(0), 100);
    s.ended(at(100));
    // The program spent half a second before its next pause: a new chain from the moment
    // its picture was sent, and the slow work is not taken for the drawing's cost.
    EXPECT_EQ(s.begin(at(600), 100), at(700));
    EXPECT_EQ(s.estimate(), Clock::duration::zero());
    s.ended(at(700));
    s.interrupt();   // a key wait between
    EXPECT_EQ(s.begin(at(703), 100), at(803));
    s.ended(at(803));
    // A pause shorter than the drawing's cost ends at once, never before it began.
    EXPECT_EQ(s.begin(at(810), 100), at(903) - milliseconds(7));
    s.ended(at(896));
    EXPECT_EQ(s.begin(at(903), 0), at(903));
}

}  // namespace
}  // namespace terminal
