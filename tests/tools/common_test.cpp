// What the tools share: counts on the command line, and output files written whole
// or not at all.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/whole_file.h"
#include "support/temp_dir.h"

namespace tools {
namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Accepted texts are whole numbers from 1 to the given most; each rejected text must leave value
// as it was.
TEST(ToolCommandLine, ACountIsAWholeNumberFromOneToTheMost) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {{"1", true, 1},      {"100", true, 100}, {"101", false, 7}, {"0", false, 7},
                          {"-2", false, 7},    {"", false, 7},     {"3x", false, 7},  {"x3", false, 7},
                          {"2.5", false, 7},   {"99999999999999999999", false, 7}};
    for (const Case& c : cases) {
        // 7 lies outside every accepted case, so seeing it afterwards shows a rejection did not
        // write to value.
        int value = 7;
        EXPECT_EQ(parseCount(c.text, 100, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

// Lowers the largest file this process may write, so that a write fails part way.
class FileSizeLimit {
public:
    // With SIGXFSZ ignored, going past the limit makes the write fail instead of ending the
    // process; only the soft limit is lowered.
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // The limit is restored before the handler, so the signal stays ignored while the lowered
    // limit still holds.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// Only the final file name is ever seen: it holds either the complete new contents or, after a
// failure, the old ones.
TEST(WholeFile, ReplacesTheFileOrLeavesItAsItWasAndNoTemporaryFile) {
    test_support::TempDir dir;
    const auto file = dir / "out.bin";
    std::string error;
    ASSERT_TRUE(writeWholeFile(file, std::string("old contents"), error)) << error;
    // 64 KiB, well above the 4096-byte limit set below, so that write fails part way.
    const std::string large(64 * 1024, 'x');
    ASSERT_TRUE(writeWholeFile(file, large, error)) << error;
    EXPECT_EQ(contents(file), large);
    ASSERT_TRUE(writeWholeFile(file, std::string("old contents"), error)) << error;

    {   // The disk fills part way through.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(writeWholeFile(file, large, error));
    }
    // The error names the file followed by the system's text for a too-large write.
    EXPECT_EQ(error, "cannot write " + file.string() + ": File too large");
    EXPECT_EQ(contents(file), "old contents");

    // The output is a directory: the rename fails and the directory stays.
    std::filesystem::create_directory(dir / "taken");
    EXPECT_FALSE(writeWholeFile(dir / "taken", large, error));
    // Only the prefix is checked, since the text after the colon depends on the system.
    EXPECT_EQ(error.rfind("cannot write " + (dir / "taken").string() + ": ", 0), 0u) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken"));

    // A parent directory that does not exist fails before anything is written.
    EXPECT_FALSE(writeWholeFile(dir / "missing" / "out.bin", large, error));
    EXPECT_EQ(error, "cannot write " + (dir / "missing" / "out.bin").string() + ": No such file or directory");

    // Sorted, so the comparison does not depend on the order the directory is listed in.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"out.bin", "taken"}));   // no temporary file left
}

}  // namespace
}  // namespace tools
