/*
 * Runs each test in its own temporary working directory, set up by WorkingDirectory. It checks
 * three things. findDataFile resolves a name by exact match, or else by the single entry that
 * differs only in case. readDataFile returns at most a byte limit and reports whether bytes
 * remain. DataFile reports directories, FIFOs and device links as NotRegular instead of opening
 * them.
 */
#include "platform/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace {

// The temporary ofstream is flushed and closed at the end of the statement, so the file is
// complete before the test looks it up.
void writeFile(const std::string& name, const std::string& content) {
    std::ofstream(name, std::ios::binary) << content;
}

TEST(DataFileTest, FindsTheExactNameOrTheOneEntryThatDiffersOnlyInCase) {
    test_support::WorkingDirectory dir;
    writeFile("palmo.txt", "a");
    writeFile("PALS.CHR", "b");
    writeFile("Both.txt", "c");
    // Two names that differ only in case give a third spelling, "both.txt", two candidates, and no
    // exact match.
    writeFile("BOTH.TXT", "d");

    EXPECT_EQ(platform::findDataFile("PALMO.TXT"), "palmo.txt");
    EXPECT_EQ(platform::findDataFile("PALS.CHR"), "PALS.CHR");
    EXPECT_EQ(platform::findDataFile("pals.chr"), "PALS.CHR");
    // Several candidates and no exact one: no guess, the name as given.
    EXPECT_EQ(platform::findDataFile("both.txt"), "both.txt");
    EXPECT_EQ(platform::findDataFile("BOTH.TXT"), "BOTH.TXT");
    EXPECT_EQ(platform::findDataFile("MISSING.TXT"), "MISSING.TXT");
    // A name with a directory part comes back unchanged even though "palmo.txt" exists, so case
    // matching is not applied to it.
    EXPECT_EQ(platform::findDataFile("./PALMO.TXT"), "./PALMO.TXT");

    const platform::FileContents text = platform::readDataFile("PALMO.TXT", 10);
    EXPECT_EQ(text.status, platform::DataFile::Status::Open);
    EXPECT_EQ(std::string(text.bytes.begin(), text.bytes.end()), "a");
}

TEST(DataFileTest, ReadsAtMostTheLimitAndSaysWhetherMoreFollows) {
    test_support::WorkingDirectory dir;
    writeFile("TEN", "0123456789");
    struct Case { std::size_t limit; std::size_t got; bool tooLong; };
    // tooLong means at least one byte lies past the limit, not merely that the limit was reached.
    // With ten bytes, limit 9 gives 9 bytes and true, limit 10 gives all 10 and false, and limit 0
    // gives nothing and true.
    for (const Case& c : {Case{4, 4, true}, Case{9, 9, true}, Case{10, 10, false}, Case{11, 10, false}, Case{0, 0, true}}) {
        const platform::FileContents contents = platform::readDataFile("TEN", c.limit);
        EXPECT_EQ(contents.bytes.size(), c.got) << c.limit;
        EXPECT_EQ(contents.tooLong, c.tooLong) << c.limit;
    }
    // "EMPTY" was never written, so this missing file must not report more bytes to follow.
    EXPECT_FALSE(platform::readDataFile("EMPTY", 5).tooLong);
}

TEST(DataFileTest, RefusesWhatIsNotARegularFileWithoutBlocking) {
    test_support::WorkingDirectory dir;
    std::filesystem::create_directory("DIR.TXT");
    ASSERT_EQ(mkfifo("FIFO.TXT", 0600), 0);
    // A link to a character device must be refused; reading /dev/zero would never reach an end.
    std::filesystem::create_symlink("/dev/zero", "ZERO.CFG");

    EXPECT_EQ(platform::DataFile("DIR.TXT").status(), platform::DataFile::Status::NotRegular);
    // Opening a FIFO for reading can block until a writer appears, so the status has to be settled
    // without waiting on it.
    EXPECT_EQ(platform::DataFile("FIFO.TXT").status(), platform::DataFile::Status::NotRegular);
    EXPECT_EQ(platform::DataFile("ZERO.CFG").status(), platform::DataFile::Status::NotRegular);
    EXPECT_EQ(platform::DataFile("NONE").status(), platform::DataFile::Status::Missing);
    // An empty name counts as Missing, not as an error of its own.
    EXPECT_EQ(platform::DataFile("").status(), platform::DataFile::Status::Missing);
    EXPECT_EQ(platform::describeFailure(platform::DataFile::Status::NotRegular, 0), "It is not a regular file.");
}

}  // namespace
