// palmora and a probe program run in a real terminal: a private tmux server, keys
// sent with send-keys, the screen read back with capture-pane.
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/headless_test_support.h"
#include "support/temp_dir.h"
#include "support/terminal_capture.h"
#include "support/tmux_terminal.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using test_support::cellsOf;
using test_support::kPatience;
using test_support::processState;
using test_support::shellQuote;
using Terminal = test_support::TmuxTerminal;
std::string capture(const std::string& command) { return test_support::commandOutput(command); }

// Runs a command in the pane's shell, noting the terminal modes before it.
void start(const Terminal& t, const std::string& command) {
    t.line("stty -g > modes.before");
    t.line(command);
}

// After the command has ended (the shell's prompt is back on the last line), shows
// its status and whether the terminal modes are exactly those from before.
void finish(const Terminal& t) {
    ASSERT_TRUE(t.waitUntil(
        [](const std::string& s) {
            const std::size_t end = s.find_last_not_of('\n');
            const std::size_t begin = s.rfind('\n', end);
            return end != std::string::npos && s.substr(begin + 1, end - begin) == "ready>";
        },
        "the shell's prompt"));
    t.line("echo \"status=$?\"; stty -g > modes.after; cmp -s modes.before modes.after && echo modes-restored");
}

// Run in the test's directory, never in the learner's data directory.
const std::string kPalmora = std::string(PALMORA_TERMINAL_EXE) + " --data-dir .";
const std::string kHeadless = PALMORA_HEADLESS_EXE;
const std::string kProbe = TERMINAL_PROBE_EXE;
const std::string kTitle = "****  P A L M O R A  ****";

// From the first-run notice of an empty directory to the main menu.
void startToMenu(const Terminal& t) {
    ASSERT_TRUE(t.waitFor("Optional configuration file not found."));
    ASSERT_TRUE(t.waitFor("Press any key to start Palmora..."));
    t.keys("Space");
    // Without a dictionary in the directory the program says so and waits once more.
    ASSERT_TRUE(t.waitUntil(
        [](const std::string& s) {
            return s.find(kTitle) != std::string::npos || s.find("Press any key to continue.") != std::string::npos;
        },
        "the menu or the dictionary notice"));
    if (t.screen().find(kTitle) == std::string::npos) t.keys("Space");
    ASSERT_TRUE(t.waitFor(kTitle));
}

// Back at the main menu, Exit: the program ends with status 0.
void leaveFromMenu(const Terminal& t) {
    ASSERT_TRUE(t.waitFor(kTitle));
    t.type("e");
    finish(t);
    EXPECT_TRUE(t.waitFor("status=0"));
}

// The starter dictionary and its sign font in the terminal's directory.
void addStarterDictionary(const Terminal& t) {
    for (const char* file : {"PAL1.DCT", "PALS.CHR"})
        fs::copy_file(fs::path(PALMORA_SHIPPED_DIR) / file, t.dir() / file);
}

// The SGR escape sequence in force where word begins on the line holding it.
std::string attributesAt(const std::string& screen, const std::string& word) {
    std::istringstream in(screen);
    for (std::string l; std::getline(in, l);) {
        const std::size_t at = l.find(word);
        if (at == std::string::npos) continue;
        const std::size_t esc = l.rfind('\x1b', at);
        if (esc == std::string::npos) return "";
        return l.substr(esc, l.find('m', esc) + 1 - esc);
    }
    return "no " + word;
}

TEST(TerminalFrontend, FirstRunMenuBarAndExitLeaveTheTerminalUsable) {
    Terminal t(100, 30);
    start(t, kPalmora);
    startToMenu(t);

    const std::string before = t.screen(true);
    const std::string barColours = attributesAt(before, "Letters");
    ASSERT_NE(barColours, attributesAt(before, "Words")) << "the bar should start on Letters";
    t.keys("Down");
    ASSERT_TRUE(t.waitUntil([&](const std::string&) { return attributesAt(t.screen(true), "Words") == barColours; },
                            "the bar on Words"));
    EXPECT_NE(attributesAt(t.screen(true), "Letters"), barColours);

    t.type("e");
    finish(t);
    ASSERT_TRUE(t.waitFor("status=0"));
    EXPECT_TRUE(t.waitFor("modes-restored"));
    EXPECT_EQ(t.screen().find(kTitle), std::string::npos) << "the program's screen should be gone";
    t.line("echo typed-$((6*7))");
    EXPECT_TRUE(t.waitFor("typed-42"));
}

TEST(TerminalFrontend, EightColourTerminalShowsBrightColoursBold) {
    Terminal t(100, 30);
    start(t, "TERM=screen " + kPalmora);   // a terminal type of eight colours
    startToMenu(t);
    std::istringstream in(t.screen(true));
    std::string title;
    while (std::getline(in, title) && title.find(kTitle) == std::string::npos) {
    }
    // The default yellow on blue: yellow is bright, so bold over the base colour.
    EXPECT_NE(title.find("\x1b[1m"), std::string::npos) << title;
    EXPECT_NE(title.find("\x1b[33m"), std::string::npos) << title;
    EXPECT_NE(title.find("\x1b[44m"), std::string::npos) << title;
    EXPECT_EQ(title.find("\x1b[93m"), std::string::npos) << title;
    t.type("e");
    finish(t);
    EXPECT_TRUE(t.waitFor("status=0"));
}

TEST(TerminalFrontend, RefusesClearlyWithoutAUsableTerminal) {
    struct Case {
        std::string command;
        std::string message;
    };
    const Case cases[] = {
        {"TERM=no-such-terminal " + kPalmora, "palmora: the terminal type \"no-such-terminal\" is unknown here"},
        {kPalmora + " < /dev/null", "palmora: standard input and output must be a terminal"},
        {"TERM=dumb " + kPalmora, "palmora: a terminal of type \"dumb\" cannot place the cursor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Terminal t(100, 30);
        start(t, c.command);
        ASSERT_TRUE(t.waitFor(c.message));
        finish(t);
        EXPECT_TRUE(t.waitFor("status=1"));
        EXPECT_TRUE(t.waitFor("modes-restored"));
    }
}

TEST(TerminalFrontend, SmallTerminalShowsNoticeAndFollowsResizes) {
    Terminal t(60, 20);
    // The status is shown by the same command line: after resizes, tmux may leave the
    // restored shell screen reflowed, so the prompt need not stand alone on the last line.
    start(t, kPalmora +
                 "; echo \"status=$?\"; stty -g > modes.after; cmp -s modes.before modes.after && echo modes-restored");
    ASSERT_TRUE(t.waitFor("at least 80 x 25"));
    EXPECT_TRUE(t.waitFor("this one is 60 x 20"));
    t.keys("Space");   // unseen screen: a key typed now must not reach the program

    t.resize(100, 30);
    ASSERT_TRUE(t.waitFor("Press any key to start Palmora..."));
    EXPECT_EQ(t.screen().find("at least 80 x 25"), std::string::npos);

    t.resize(79, 25);
    ASSERT_TRUE(t.waitFor("this one is 79 x 25"));
    t.resize(80, 25);
    ASSERT_TRUE(t.waitFor("Press any key to start Palmora..."));
    startToMenu(t);
    t.type("e");
    EXPECT_TRUE(t.waitFor("status=0"));
    EXPECT_TRUE(t.waitFor("modes-restored"));
}

TEST(TerminalFrontend, NoticeOfASmallTerminalSaysHowToQuit) {
    for (const char* key : {"q", "Escape"}) {
        SCOPED_TRACE(key);
        Terminal t(80, 24);
        start(t, kPalmora);
        ASSERT_TRUE(t.waitFor("this one is 80 x 24"));
        EXPECT_TRUE(t.waitFor("press Esc or q to quit (Ctrl+C quits at any time)"));
        t.keys(key);
        finish(t);
        EXPECT_TRUE(t.waitFor("status=0"));
        EXPECT_TRUE(t.waitFor("modes-restored"));
    }
}

// Voluntary and involuntary context switches of a process so far.
long contextSwitches(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    long total = 0;
    for (std::string l; std::getline(status, l);)
        if (l.find("ctxt_switches:") != std::string::npos) total += std::stol(l.substr(l.find(':') + 1));
    return total;
}

// Waits until the process sleeps and has stopped switching for a moment: it has done
// what it had to and waits. False when it never rests.
bool comesToRest(pid_t pid) {
    const auto end = std::chrono::steady_clock::now() + kPatience;
    long before = contextSwitches(pid);
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(200ms);
        const long now = contextSwitches(pid);
        if (now == before && processState(pid) == 'S') return true;
        before = now;
    }
    return false;
}

TEST(TerminalFrontend, IdleProgramNeverWakes) {
    Terminal t(100, 30);
    start(t, kPalmora);
    startToMenu(t);
    const pid_t pid = t.foregroundChild();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(comesToRest(pid)) << "the program never came to rest after drawing the menu";
    const long before = contextSwitches(pid);
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(contextSwitches(pid), before) << "the waiting program woke up";
    // A resize still wakes it at once.
    t.resize(79, 30);
    EXPECT_TRUE(t.waitFor("this one is 79 x 30"));
    t.resize(100, 30);
    ASSERT_TRUE(t.waitFor(kTitle));
    t.type("e");
    finish(t);
    EXPECT_TRUE(t.waitFor("status=0"));
}

TEST(TerminalFrontend, CtrlLRedrawsTheWholeTerminal) {
    Terminal t(100, 30);
    start(t, kPalmora);
    startToMenu(t);
    // Something else writes into the terminal: in the margin and over the menu.
    const std::string tty = t.tmux("display-message -p -t t '#{pane_tty}'");
    std::ofstream(tty.substr(0, tty.find('\n'))) << "\x1b[1;1HSTRAY-MARGIN\x1b[10;40HSTRAY-MIDDLE" << std::flush;
    ASSERT_TRUE(t.waitFor("STRAY-MIDDLE"));
    t.keys("C-l");
    EXPECT_TRUE(t.waitGone("STRAY-MIDDLE"));
    EXPECT_TRUE(t.waitGone("STRAY-MARGIN"));
    EXPECT_NE(t.screen().find(kTitle), std::string::npos);
    t.type("e");   // Ctrl+L did not reach the program: the menu still takes its keys
    finish(t);
    EXPECT_TRUE(t.waitFor("status=0"));
}

TEST(TerminalFrontend, HelpVersionAndUnknownOptionsAnswerWithoutATerminal) {
    struct Case {
        std::string args;
        const char* output;
        int status;
    };
    const Case cases[] = {
        {"--help", "usage: palmora [--graphics=auto|sixel|kitty|iterm2|symbols]", 0},
        {"-h", "usage: palmora [--graphics=auto|sixel|kitty|iterm2|symbols]", 0},
        {"3 --version", "palmora 2.", 0},
        {"--colour", "palmora: unknown option \"--colour\"\nusage: palmora", 2},
        {"--graphics=ascii", "palmora: unknown graphics \"ascii\"\nusage: palmora", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // Standard input is not a terminal: they answer before the terminal is needed.
        const std::string out = capture(kPalmora + " " + c.args + " 2>&1 </dev/null; echo \"status=$?\"");
        EXPECT_EQ(out.find(c.output), 0u) << out;
        EXPECT_NE(out.find("status=" + std::to_string(c.status)), std::string::npos) << out;
    }
}

TEST(TerminalFrontend, SignalsEndTheProgramAndRestoreTheTerminal) {
    struct Case {
        int number;   // sent with kill, or Ctrl+C typed when 0
        const char* status;
    };
    const Case cases[] = {{0, "status=130"}, {SIGTERM, "status=143"}, {SIGHUP, "status=129"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number ? strsignal(c.number) : "Ctrl+C");
        Terminal t(100, 30);
        start(t, kPalmora);
        startToMenu(t);
        if (c.number) {
            const pid_t pid = t.foregroundChild();
            ASSERT_GT(pid, 0);
            ASSERT_EQ(::kill(pid, c.number), 0);
        } else {
            t.keys("C-c");
        }
        finish(t);
        EXPECT_TRUE(t.waitFor(c.status));
        EXPECT_TRUE(t.waitFor("modes-restored"));
        EXPECT_EQ(t.screen().find(kTitle), std::string::npos);
    }
}

TEST(TerminalFrontend, KeysArriveAsPcKeyWords) {
    struct Case {
        const char* send;   // send-keys arguments
        const char* word;
    };
    const Case cases[] = {
        {"a", "1E61"},       {"A", "1E41"},     {"Space", "3920"},  {"Enter", "1C0D"},  {"Escape", "011B"},
        {"BSpace", "0E08"},  {"C-h", "0E08"},   {"Tab", "0F09"},    {"BTab", "0F00"},   {"Up", "4800"},
        {"Down", "5000"},    {"Left", "4B00"},  {"Right", "4D00"},  {"Home", "4700"},   {"End", "4F00"},
        {"PPage", "4900"},   {"NPage", "5100"}, {"IC", "5200"},     {"DC", "5300"},     {"F1", "3B00"},
        {"F5", "3F00"},      {"F10", "4400"},   {"M-x", "2D00"},    {"M-5", "7C00"},    {"C-a", "1E01"},
        {"C-s", "1F13"},     {"-l é", "0082"},  {"-l ?", "353F"},
    };
    Terminal t(100, 30);
    start(t, kProbe + " keys");
    ASSERT_TRUE(t.waitFor("keys scenario ready"));
    int count = 0;
    for (const Case& c : cases) {
        t.keys(c.send);
        const std::string shown = "key " + std::to_string(++count) + ": ";
        ASSERT_TRUE(t.waitFor(shown)) << c.send;
        EXPECT_NE(t.screen().find(shown + c.word), std::string::npos) << c.send << " should give " << c.word;
    }
    t.type("q");
    finish(t);
    EXPECT_TRUE(t.waitFor("status=0"));
    EXPECT_TRUE(t.waitFor("modes-restored"));
}

TEST(TerminalFrontend, KeysTypedDuringADelayWaitForTheProgram) {
    Terminal t(100, 30);
    start(t, kProbe + " delay");
    ASSERT_TRUE(t.waitFor("delay scenario ready"));
    t.type("z");
    ASSERT_TRUE(t.waitFor("typed during delay: yes"));
    EXPECT_TRUE(t.waitFor("key 1: 2C7A"));
    t.type("q");
    finish(t);
    EXPECT_TRUE(t.waitFor("status=0"));
}

TEST(TerminalFrontend, FailuresEndWithTheirMessageReadableAndTheTerminalRestored) {
    struct Case {
        const char* scenario;
        const char* message;   // where the user reads why it ended
        const char* status;
    };
    const Case cases[] = {
        {"fatal", "The probe failed on purpose.", "status=1"},      // the text screen, printed
        {"throw", "palmora: probe exception", "status=1"},          // standard error
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        Terminal t(100, 30);
        start(t, kProbe + " " + c.scenario);
        ASSERT_TRUE(t.waitFor(c.message));
        finish(t);
        ASSERT_TRUE(t.waitFor(c.status));
        EXPECT_TRUE(t.waitFor("modes-restored"));
        const std::string s = t.screen();
        EXPECT_LT(s.find(c.message), s.find(c.status)) << "the message comes before the shell continues";
    }
}

// Whether the signal was sent to the process and waits to be taken.
bool signalWaits(pid_t pid, int number) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string l; std::getline(status, l);)
        if ((l.rfind("SigPnd:", 0) == 0 || l.rfind("ShdPnd:", 0) == 0) &&
            (std::stoull(l.substr(7), nullptr, 16) >> (number - 1) & 1) != 0)
            return true;
    return false;
}

TEST(TerminalFrontend, SecondSignalRestoresABusyProgramsTerminal) {
    Terminal t(100, 30);
    start(t, kProbe + " busy");
    ASSERT_TRUE(t.waitFor("busy scenario ready"));
    const pid_t pid = t.foregroundChild();
    ASSERT_GT(pid, 0);
    // The first is only noted, for a Host call that a busy program does not make. It
    // must have been taken before the second is sent: two signals of one kind that wait
    // together are one.
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (signalWaits(pid, SIGTERM) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(10ms);
    ASSERT_FALSE(signalWaits(pid, SIGTERM)) << "the program never took the first signal";
    std::this_thread::sleep_for(200ms);
    EXPECT_NE(t.screen().find("busy scenario ready"), std::string::npos);
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    finish(t);
    EXPECT_TRUE(t.waitFor("status=143"));
    EXPECT_TRUE(t.waitFor("modes-restored"));
}

// 100 x 30 cells give a picture of 80 x 30 cells from column 10: its one-pixel frame
// must show on its first and last row and column, and nothing beside it. The middle
// line, pixel row 239 of 480 (99 of 200), is dot row 44 of 90: cell row 14. What the
// screen's lines show otherwise, or nothing when they show that.
std::string pictureFault(const std::vector<std::string>& l) {
    if (l.size() < 30) return "only " + std::to_string(l.size()) + " rows";
    for (int row = 0; row < 30; ++row) {
        const std::vector<std::string> cells = cellsOf(l[row]);
        const std::string at = " on row " + std::to_string(row);
        if (cells.size() < 90) return "only " + std::to_string(cells.size()) + " cells" + at;
        for (int c = 0; c < 10; ++c)
            if (cells[c] != " ") return "something beside the picture in column " + std::to_string(c) + at;
        const bool line = row == 0 || row == 29 || row == 14;
        for (int c = 10; c < 90; ++c)
            if (cells[c] == " " && (line || c == 10 || c == 89)) return "a gap in column " + std::to_string(c) + at;
    }
    return "";
}

TEST(TerminalFrontend, GraphicsPictureFillsFourToThreeWithThinLinesVisible) {
    Terminal t(100, 30);
    start(t, kProbe + " graphics");
    struct Mode {
        const char* name;
        const char* ringColour;   // the SGR of the ring of single points
    };
    for (const Mode& mode : {Mode{"VGA", "\x1b[93m"}, Mode{"CGA", "\x1b[91m"}}) {
        SCOPED_TRACE(mode.name);
        // The whole picture: the terminal may show a part of it first.
        std::string fault;
        const bool shown = t.waitUntil(
            [&](const std::string&) {
                fault = t.screen(true).find(mode.ringColour) == std::string::npos ? "no ring in its colour"
                                                                                   : pictureFault(t.lines());
                return fault.empty();
            },
            "the picture");
        ASSERT_TRUE(shown) << fault;
        t.keys("Space");
    }
    ASSERT_TRUE(t.waitFor("back in text"));
    t.keys("Space");
    finish(t);
    EXPECT_TRUE(t.waitFor("status=0"));
}

// The box of lit (not black) pixels of a PNG above pixel row below: left, top, right,
// bottom inclusive, and the picture's width and height; all -1 when it cannot be read
// or nothing is lit.
std::array<int, 6> litBox(const std::string& file, int below) {
    const headless_test::PngImage image = headless_test::readPng(file);
    std::array<int, 6> box{-1, -1, -1, -1, -1, -1};
    if (!image.ok || image.bitDepth != 8) return box;
    const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    const auto lit = [&](std::uint8_t index) {
        const std::size_t at = std::size_t{index} * 3;
        return at + 2 < image.paletteRgb.size() &&
               (image.paletteRgb[at] != 0 || image.paletteRgb[at + 1] != 0 || image.paletteRgb[at + 2] != 0);
    };
    box = {w, h, -1, -1, w, h};
    for (int y = 0; y < std::min(h, below); ++y)
        for (int x = 0; x < w; ++x) {
            if (!lit(image.pixels[static_cast<std::size_t>(y) * w + x])) continue;
            box[0] = std::min(box[0], x);
            box[1] = std::min(box[1], y);
            box[2] = std::max(box[2], x);
            box[3] = std::max(box[3], y);
        }
    return box;
}

const std::string kLettersPrompt = "Type letter or digit,  ESC - main menu.";

TEST(TerminalFrontend, LettersModeSignDrawnInBrailleWhereTheHeadlessPictureIs) {
    // The same keys in the headless runner give the picture the terminal must show: the
    // sign above the prompt line, whose box the snapshot gives.
    test_support::TempDir headless;
    std::ofstream(headless.path() / "keys") << "Space Space l a\n";
    capture("cd " + shellQuote(headless.path().string()) + " && " + kHeadless + " --keys keys --dump dump");
    std::string png;
    for (const auto& entry : fs::directory_iterator(headless.path() / "dump"))
        if (entry.path().extension() == ".png" && entry.path().string() > png) png = entry.path().string();
    std::ifstream snapshot(fs::path(png).replace_extension(".txt"));
    int promptTop = -1;
    for (std::string line; std::getline(snapshot, line);)
        if (line.find(" LITT ") != std::string::npos && line.find(kLettersPrompt) != std::string::npos)
            promptTop = std::stoi(line.substr(line.find(' ') + 1));
    ASSERT_GT(promptTop, 0) << "no prompt in the snapshot of " << png;
    const std::array<int, 6> box = litBox(png, promptTop - 1);
    ASSERT_GE(box[2], 0) << "no lit pixel in " << png;

    Terminal t(100, 30);
    start(t, kPalmora);
    startToMenu(t);
    t.type("l");
    ASSERT_TRUE(t.waitGone(kTitle));
    t.type("a");
    // 100 x 30 cells show the picture in 80 x 30 cells from column 10, as braille:
    // 2 x 4 dots a cell, each dot lit where a pixel under it is.
    const int width = box[4], height = box[5];
    const int left = 10 + box[0] * 160 / width / 2, right = 10 + box[2] * 160 / width / 2;
    const int top = box[1] * 120 / height / 4, bottom = box[3] * 120 / height / 4;
    // Where the screen has ink, and the first cell that is no braille, less the prompt
    // line: that is text, with the echo at its end. The terminal may show a part of the
    // sign first: the whole sign is waited for.
    struct Ink {
        int left = 1000, top = 1000, right = -1, bottom = -1;
        std::string notBraille;
        std::string prompt;
        int promptRow = -1;
    };
    Ink ink;
    t.waitUntil(
        [&](const std::string&) {
            ink = Ink{};
            const std::vector<std::string> l = t.lines();
            for (int row = 0; row < static_cast<int>(l.size()); ++row) {
                if (l[row].find(kLettersPrompt) != std::string::npos) {
                    ink.prompt = l[row].substr(l[row].find_first_not_of(' '));
                    ink.promptRow = row;
                    continue;
                }
                const std::vector<std::string> cells = cellsOf(l[row]);
                for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
                    const std::string& cell = cells[column];
                    if (cell == " ") continue;
                    // U+2801 to U+28FF: E2 A0 81 to E2 A3 BF.
                    if (ink.notBraille.empty() &&
                        !(cell.size() == 3 && cell[0] == '\xE2' && (cell[1] & 0xFC) == ('\xA0' & 0xFC)))
                        ink.notBraille = cell + " at " + std::to_string(column) + "," + std::to_string(row);
                    ink.left = std::min(ink.left, column);
                    ink.top = std::min(ink.top, row);
                    ink.right = std::max(ink.right, column);
                    ink.bottom = std::max(ink.bottom, row);
                }
            }
            return ink.notBraille.empty() && ink.left == left && ink.right == right && ink.top == top &&
                   ink.bottom == bottom && ink.prompt.find_last_not_of(' ') == ink.prompt.find('A', kLettersPrompt.size());
        },
        "the whole sign");
    EXPECT_EQ(ink.notBraille, "");
    EXPECT_EQ(ink.left, left);
    EXPECT_EQ(ink.right, right);
    EXPECT_EQ(ink.top, top);
    EXPECT_EQ(ink.bottom, bottom);
    EXPECT_GT(ink.promptRow, bottom);
    EXPECT_EQ(ink.prompt.substr(0, kLettersPrompt.size() + 1), kLettersPrompt + " ");
    EXPECT_EQ(ink.prompt.substr(ink.prompt.find_last_not_of(' ')), "A") << "the echo ends the line";
    t.keys("Escape");
    leaveFromMenu(t);
}

// Every word on the sign screens reads as text in the smallest terminal, where the
// picture is drawn in braille: the line being typed in Words, and the dictionary page's
// word, synonyms and two lines of description (the first fills all 80 columns).
TEST(TerminalFrontend, WordsOnTheSignScreensReadAsTextAt80x25) {
    Terminal t(80, 25);
    addStarterDictionary(t);
    start(t, kPalmora);
    startToMenu(t);
    t.type("w");
    ASSERT_TRUE(t.waitFor("ENTER to display        ESC - main menu."));
    t.type("hello");
    const std::regex typed("^ *Type word\\(s\\): +hello *$");
    ASSERT_TRUE(t.waitUntil(
        [&](const std::string&) {
            const std::vector<std::string> l = t.lines();
            return std::any_of(l.begin(), l.end(), [&](const std::string& line) { return std::regex_match(line, typed); });
        },
        "the line being typed"));
    t.keys("Escape");
    ASSERT_TRUE(t.waitFor(kTitle));

    t.type("d");
    ASSERT_TRUE(t.waitFor("Synonyms:"));
    t.keys("Enter");
    const std::string description1 = "Left flat hand palm up; the right hand bent at the knuckles, palm up, beside it.";
    ASSERT_TRUE(t.waitFor(description1));
    // The rows in order down the page: the word and its synonyms, then the description
    // lines on rows of their own, the first from the terminal's first column.
    const std::vector<std::string> l = t.lines();
    const auto rowOf = [&](const std::regex& pattern) {
        for (std::size_t row = 0; row < l.size(); ++row)
            if (std::regex_match(l[row], pattern)) return static_cast<int>(row);
        return -1;
    };
    const int word = rowOf(std::regex("^ *Again +Syns: +repeat, once more *$"));
    const int first = rowOf(std::regex("^" + description1 + "$"));
    const int second =
        rowOf(std::regex("^ *Turn the right hand over in an arc so its fingertips land in the left palm\\. *$"));
    EXPECT_GT(word, 15) << t.screen();
    EXPECT_GT(first, word);
    EXPECT_EQ(second, first + 1);
    t.keys("Space");
    ASSERT_TRUE(t.waitFor("Synonyms:"));
    t.keys("Escape");
    leaveFromMenu(t);
}

TEST(TerminalFrontend, PracticeWordsReadAsTextAt80x25) {
    Terminal t(80, 25);
    addStarterDictionary(t);
    {
        std::ofstream list(t.dir() / "list.txt");
        list << "BOOK\n";
    }
    start(t, kPalmora + " --practice=list.txt");
    ASSERT_TRUE(t.waitFor("Press any key to start Palmora..."));
    t.keys("Space");
    // The word is spelled (five seconds at the first speed), then the question.
    ASSERT_TRUE(t.waitFor("What was spelled?"));
    EXPECT_TRUE(t.waitFor("Words 0 of 0   Speed 1.0 letters/s"));
    EXPECT_TRUE(t.waitFor("ENTER answers, or repeats   + - speed   ESC ends"));
    t.type("boo");
    EXPECT_TRUE(t.waitFor("What was spelled?  BOO")) << t.screen();
    t.keys("BSpace");
    t.type("ok");
    t.keys("Enter");
    EXPECT_TRUE(t.waitFor("Right!"));
    EXPECT_TRUE(t.waitFor("Words 1 of 1"));
    t.keys("Escape");
    EXPECT_TRUE(t.waitFor("Words right: 1 of 1"));
    EXPECT_TRUE(t.waitFor("Any key ends the practice."));
    t.keys("Space");
    finish(t);
    EXPECT_TRUE(t.waitFor("status=0"));
}

}  // namespace
