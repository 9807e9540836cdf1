// The scripted host under small programs: when keys are typed, how virtual time moves,
// what the trace records, and how a run ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/headless/scripted_run.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/program_exit.h"
#include "support/headless_test_support.h"

namespace {

using headless::Options;
using headless::runScripted;
using platform::Host;

Options script(const std::string& keys) {
    Options options;
    options.keys = keys;
    return options;
}

TEST(HeadlessTiming, UntimedKeysWaitForABlockingRead) {
    std::vector<int> seen;
    const auto result = runScripted(script("a Up Enter"), [&](Host&) {
        seen.push_back(platform::kbhit());          // keys are in the script, none typed yet
        seen.push_back(platform::bioskey(0));
        platform::delay(5000);
        seen.push_back(platform::kbhit());          // a delay types no untimed key
        seen.push_back(platform::bioskey(0));
        seen.push_back(platform::bioskey(0));
        return 0;
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 0x1E61, 0, 0x4800, 0x1C0D}));
    ASSERT_EQ(result.snapshots.size(), 4u);   // three reads and the end
    EXPECT_EQ(result.snapshots[0].timeMs, 0u);
    EXPECT_EQ(result.snapshots[1].timeMs, 5000u);
    EXPECT_EQ(result.snapshots[3].timeMs, 5000u);
}

TEST(HeadlessTiming, TimedKeysArriveWhenVirtualTimeReachesThem) {
    std::vector<long long> seen;
    Options options = script("a at:1000 b at:3000 c");
    options.clock = 100;
    const auto result = runScripted(options, [&](Host&) {
        seen.push_back(platform::bioskey(0));       // untimed a
        seen.push_back(platform::kbhit());          // time 0: b not yet
        platform::delay(999);
        seen.push_back(platform::kbhit());
        platform::delay(1);
        seen.push_back(platform::kbhit());          // time 1000: b has come
        seen.push_back(platform::bioskey(1));       // peeking does not take it
        seen.push_back(platform::bioskey(0));
        seen.push_back(platform::timeOfDay());
        seen.push_back(platform::bioskey(0));       // blocks: time jumps to 3000 for c
        seen.push_back(platform::timeOfDay());
        return 0;
    });
    EXPECT_EQ(seen, (std::vector<long long>{0x1E61, 0, 0, 1, 0x3062, 0x3062, 101, 0x2E63, 103}));
    ASSERT_EQ(result.snapshots.size(), 4u);
    EXPECT_EQ(result.snapshots[2].timeMs, 1000u);   // taken before c is typed
    EXPECT_EQ(result.snapshots[3].timeMs, 3000u);
}

TEST(HeadlessTiming, KeysComeStrictlyInScriptOrder) {
    std::vector<int> seen;
    runScripted(script("at:100 a b c at:300 d e f"), [&](Host&) {
        platform::delay(200);                       // a, b and c are due
        for (int i = 0; i < 3; ++i) {
            seen.push_back(platform::kbhit());
            seen.push_back(platform::bioskey(0));
        }
        seen.push_back(platform::kbhit());          // d is due only at 300
        seen.push_back(platform::bioskey(0));       // jumps to 300, types d only
        seen.push_back(platform::kbhit());          // e and f are due as well
        return 0;
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 0x1E61, 1, 0x3062, 1, 0x2E63, 0, 0x2064, 1}));

    // An untimed key holds back the timed ones behind it, however late it is.
    seen.clear();
    runScripted(script("x at:10 y"), [&](Host&) {
        platform::delay(1000);
        seen.push_back(platform::kbhit());
        seen.push_back(platform::bioskey(0));
        seen.push_back(platform::kbhit());
        return 0;
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 0x2D78, 1}));
}

TEST(HeadlessTrace, RecordsEveryEventInOrder) {
    headless_test::TempDir dir;
    Options options = script("Enter at:50 Esc");
    options.traceFile = dir / "trace.txt";
    const auto result = runScripted(options, [&](Host&) {
        platform::putch(7);
        platform::bioskey(0);
        platform::delay(250);
        int driver = platform::VGA, mode = 2;
        platform::registerDriverImage(platform::DriverImage::EgaVga);
        platform::initgraph(&driver, &mode, "");
        platform::bioskey(0);
        platform::closegraph();
        driver = platform::CGA;
        mode = 0;
        platform::initgraph(&driver, &mode, "");   // the CGA image was never registered
        return 0;
    });
    const std::vector<std::string> expected = {
        "bell",        "snapshot 0001", "key 1C0D",  "delay 250",      "graph on 9 2", "snapshot 0002",
        "key 011B",    "graph off",     "graph error -3", "snapshot 0003", "exit 0"};
    EXPECT_EQ(result.trace, expected);
    EXPECT_EQ(headless_test::splitLines(headless_test::readFile(dir / "trace.txt")), expected);
}

TEST(HeadlessEnd, StatusIsTheProgramsOwnOrThreeWhenKeysRunOut) {
    EXPECT_EQ(runScripted(script(""), [](Host&) { return 0; }).status, 0);

    const auto fatal = runScripted(script(""), [](Host&) -> int { platform::endProgram(1); });
    EXPECT_EQ(fatal.status, 1);
    EXPECT_EQ(fatal.trace.back(), "exit 1");

    int readsDone = 0;
    const auto exhausted = runScripted(script("a b"), [&](Host&) {
        for (;;) {
            platform::bioskey(0);
            ++readsDone;
        }
        return 0;
    });
    EXPECT_EQ(exhausted.status, 3);
    EXPECT_EQ(readsDone, 2);
    ASSERT_EQ(exhausted.snapshots.size(), 3u);   // the third read is the final snapshot
    EXPECT_EQ(exhausted.trace, (std::vector<std::string>{"snapshot 0001", "key 1E61", "snapshot 0002",
                                                         "key 3062", "snapshot 0003", "end keys-exhausted"}));
}

TEST(HeadlessEnd, RunningOutOfKeysStaysStatusThreeWhateverTheProgramDoesNext) {
    const auto result = runScripted(script(""), [](Host&) {
        try {
            platform::getch();
        } catch (const platform::ProgramExit&) {
            platform::putch(7);     // not recorded: the run has ended
            platform::delay(10);
            return 0;
        }
        return 0;
    });
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.trace, (std::vector<std::string>{"snapshot 0001", "end keys-exhausted"}));
    EXPECT_EQ(result.snapshots.size(), 1u);
}

TEST(HeadlessEnd, ABadScriptRunsNothing) {
    bool ran = false;
    EXPECT_THROW(runScripted(script("Enter Bogus"), [&](Host&) {
                     ran = true;
                     return 0;
                 }),
                 headless::ScriptError);
    EXPECT_FALSE(ran);
}

TEST(HeadlessEnd, AdapterIsWhatDetectionFinds) {
    for (const int adapter : {1, 3, 9, -2}) {
        int found = 0, mode = 0;
        Options options;
        options.adapter = adapter;
        runScripted(options, [&](Host&) {
            platform::detectgraph(&found, &mode);
            return 0;
        });
        EXPECT_EQ(found, adapter);
    }
}

}  // namespace
