// palmora-headless run as a process: its command line and exit statuses, and the
// real program's main menu read back from the snapshot files it writes.
#include <gtest/gtest.h>

#include <ostream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "frontends/headless/command_line.h"
#include "support/headless_test_support.h"

// Declared here so the spawned runner gets this test's own environment through the last argument
// of posix_spawn.
extern char** environ;

namespace {

using headless_test::parseSnapshot;
using headless_test::prepareProgramFiles;
using headless_test::readFile;
using headless_test::splitLines;
using headless_test::TempDir;
using headless_test::writeFile;

// The status stays -1 unless the child started and exited normally, so a failed spawn or a death
// by signal fails every status check below.
struct Outcome {
    int status = -1;
    std::string errors;   // what it wrote on standard error
};

// Runs the runner in dir with args, standard input from stdinFile (or /dev/null).
Outcome runRunner(const TempDir& dir, const std::vector<std::string>& args, const std::string& stdinFile = "") {
    // Each run overwrites this file (O_TRUNC) with the child's standard error and reads it back
    // after the child ends; standard output is thrown away.
    const std::string errorsFile = (dir / "runner-stderr.txt").string();
    const std::string inputFile = stdinFile.empty() ? std::string("/dev/null") : stdinFile;
    const std::string directory = dir.path().string();
    // The pointers point into argv's strings, so argv must live until posix_spawn returns; the
    // trailing nullptr ends the list as exec requires.
    std::vector<std::string> argv = {PALMORA_HEADLESS_EXECUTABLE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (auto& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child starts in dir, so relative paths in args such as menu.keys, shots and trace.txt
    // resolve inside the temporary directory.
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    // Descriptor 0 is opened read-only on inputFile; with "--keys -" the runner takes its keys
    // from it.
    posix_spawn_file_actions_addopen(&actions, 0, inputFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Outcome outcome;
    // A nonzero result means no child was started: the outcome goes back with status -1 and no
    // errors. The actions are freed first because posix_spawn no longer needs them.
    const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return outcome;
    int wstatus = 0;
    // waitpid blocks until the child ends, and only a normal exit records its status.
    if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) outcome.status = WEXITSTATUS(wstatus);
    outcome.errors = readFile(errorsFile);
    return outcome;
}

// named is a substring that the one error line must contain, such as a quoted bad value or a path.
struct BadArguments {
    std::vector<std::string> args;
    const char* named;   // what the message must name
};

// A case prints as its arguments, so that its test's name reads the same in every run.
void PrintTo(const BadArguments& c, std::ostream* os) {
    // For example {"--keys", "."} prints as "[--keys][.]".
    for (const std::string& arg : c.args) *os << '[' << arg << ']';
}

class HeadlessExecutableArguments : public testing::TestWithParam<BadArguments> {};

TEST_P(HeadlessExecutableArguments, AreRefusedWithStatusTwoAndOneLine) {
    const BadArguments& c = GetParam();
    TempDir dir;
    writeFile(dir / "bad.keys", "Enter\nF11\n");
    ASSERT_EQ(mkfifo((dir / "fifo.keys").c_str(), 0600), 0);   // with no writer: refused, not waited on
    const Outcome outcome = runRunner(dir, c.args);
    EXPECT_EQ(outcome.status, 2);
    ASSERT_EQ(splitLines(outcome.errors).size(), 1u) << outcome.errors;
    // rfind with position 0 finds the prefix only at the start, so a result of 0 means the message
    // starts with it.
    EXPECT_EQ(outcome.errors.rfind("palmora-headless: ", 0), 0u) << outcome.errors;
    EXPECT_NE(outcome.errors.find(c.named), std::string::npos) << outcome.errors;
}

// In the last case bad.keys is a regular file, so no dump directory can be made under it, and the
// message must give that path.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadlessExecutableArguments,
    testing::Values(BadArguments{{"--adapter", "mda"}, "\"mda\""},
                    BadArguments{{"--clock", "noon"}, "\"noon\""},
                    BadArguments{{"--keys"}, "--keys needs a value"},
                    BadArguments{{"--verbose"}, "\"--verbose\""},
                    BadArguments{{"--keys", "missing.keys"}, "missing.keys"},
                    BadArguments{{"--keys", "."}, "cannot read key script .: It is a directory, not a file."},
                    BadArguments{{"--keys", "fifo.keys"}, "fifo.keys: It is not a regular file."},
                    BadArguments{{"--keys", "/dev/zero"}, "/dev/zero: It is not a regular file."},
                    BadArguments{{"--keys", "bad.keys"}, "line 2: unknown key \"F11\""},
                    BadArguments{{"--dump", "bad.keys/shots"}, "bad.keys/shots"}));

// Parses the command line in-process, with no child started.
TEST(HeadlessCommandLine, SplitsRunnerOptionsFromTheProgramsArguments) {
    using headless::parseCommandLine;
    // "--" ends the runner's options, and everything after it, even "--keys", goes to the program.
    // "-86400" is taken as the clock's value although it starts with '-', and "ega" gives adapter
    // 3.
    auto line = parseCommandLine({"--keys", "-", "--adapter", "ega", "--clock", "-86400", "--dump", "d",
                                  "--trace", "t", "--", "-5", "--keys"});
    EXPECT_EQ(line.keysFile, "-");
    EXPECT_EQ(line.options.adapter, 3);
    EXPECT_EQ(line.options.clock, -86400);
    EXPECT_EQ(line.options.dumpDir, std::filesystem::path("d"));
    EXPECT_EQ(line.options.traceFile, std::filesystem::path("t"));
    EXPECT_EQ(line.programArgs, (std::vector<std::string>{"-5", "--keys"}));

    // The first argument that is not an option starts the program's own.
    line = parseCommandLine({"--adapter", "none", "7", "--adapter", "cga"});
    EXPECT_EQ(line.options.adapter, -2);
    EXPECT_EQ(line.programArgs, (std::vector<std::string>{"7", "--adapter", "cga"}));

    // With no arguments there is no key file, the adapter is 9 and the clock is 0.
    line = parseCommandLine({});
    EXPECT_FALSE(line.keysFile);
    EXPECT_EQ(line.options.adapter, 9);
    EXPECT_EQ(line.options.clock, 0);
    EXPECT_TRUE(line.programArgs.empty());
}

// Screen columns and row are counted from 1; substr takes column - 1 because string indexes start
// at 0.
constexpr int kLettersColumn = 2, kWordsColumn = 12, kMenuRow = 2;

// Text after '#' in the key file is a comment. A snapshot is taken at each key read and one at the
// exit: 0001 before Down, 0002 before e, 0003 at the end.
TEST(HeadlessExecutableMainMenu, DownMovesTheBarAndEEndsWithStatusZero) {
    TempDir dir;
    prepareProgramFiles(dir.path());
    writeFile(dir / "menu.keys", "Down  # to Words\ne     # Exit at once\n");
    const Outcome outcome = runRunner(dir, {"--keys", "menu.keys", "--dump", "shots", "--trace", "trace.txt"});
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    const auto first = parseSnapshot(readFile(dir / "shots" / "0001.txt"));
    ASSERT_TRUE(first.ok) << first.problem;
    // Zero-based characters 22 to 46 of row 10 hold the title.
    EXPECT_EQ(first.rowText(10).substr(22, 25), "****  P A L M O R A  ****");
    EXPECT_EQ(first.rowText(kMenuRow).substr(kLettersColumn - 1, 7), "Letters");
    // 0x5F marks the bar and 0x1E the other menu words; the next snapshot swaps them.
    EXPECT_EQ(first.attr(kLettersColumn, kMenuRow), 0x5F);   // white on magenta
    EXPECT_EQ(first.attr(kWordsColumn, kMenuRow), 0x1E);     // yellow on blue

    const auto second = parseSnapshot(readFile(dir / "shots" / "0002.txt"));
    ASSERT_TRUE(second.ok) << second.problem;
    EXPECT_EQ(second.rowText(kMenuRow).substr(kWordsColumn - 1, 5), "Words");
    EXPECT_EQ(second.attr(kWordsColumn, kMenuRow), 0x5F);
    EXPECT_EQ(second.attr(kLettersColumn, kMenuRow), 0x1E);

    EXPECT_TRUE(std::filesystem::exists(dir / "shots" / "0003.txt"));   // at the end
    EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "0004.txt"));
    const auto trace = splitLines(readFile(dir / "trace.txt"));
    // The keys are traced as BIOS key words in hex: 5000 is Down, and 1265 is scan code 0x12 with
    // ASCII 'e'.
    EXPECT_EQ(trace, (std::vector<std::string>{"snapshot 0001", "key 5000", "snapshot 0002", "key 1265",
                                               "snapshot 0003", "exit 0"}));
}

// With "--keys -" the key script comes from standard input. The one Down is used, and the next
// read finds no key, so the run ends with status 3. The last snapshot is 0002, taken at that read,
// with the bar on Words.
TEST(HeadlessExecutableMainMenu, RunningOutOfKeysGivesStatusThree) {
    TempDir dir;
    prepareProgramFiles(dir.path());
    writeFile(dir / "menu.keys", "Down\n");
    const Outcome outcome = runRunner(dir, {"--keys", "-", "--dump", "shots", "--trace", "trace.txt"},
                                      (dir / "menu.keys").string());
    EXPECT_EQ(outcome.status, 3) << outcome.errors;
    const auto last = parseSnapshot(readFile(dir / "shots" / "0002.txt"));
    ASSERT_TRUE(last.ok) << last.problem;
    EXPECT_EQ(last.attr(kWordsColumn, kMenuRow), 0x5F);
    EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "0003.txt"));
    EXPECT_EQ(splitLines(readFile(dir / "trace.txt")).back(), "end keys-exhausted");
}

}  // namespace
