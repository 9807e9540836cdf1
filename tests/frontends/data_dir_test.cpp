// Where palmora and palmora-window run: the learner's data directory, the installation's
// shipped files and how a data directory gains them, the --data-dir option.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/data_dir/data_directory.h"
#include "frontends/data_dir/shipped_files.h"
#include "support/temp_dir.h"

namespace datadir {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The file is opened in binary mode so the text is stored byte for byte. The temporary stream is
// flushed and closed at the end of the statement, before any later read.
void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only file names are returned, and they are sorted so that comparisons do not depend on iteration
// order. The sort is byte-wise, so upper case comes before lower case: "PALS.CHR" sorts ahead of
// "Pal1.dct".
Names entries(const fs::path& dir) {
    Names names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DataDirectory, LearnersDirectoryFollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        std::string home;
        std::optional<fs::path> expected;
    };
    // XDG_DATA_HOME counts only when it is set, non-empty and absolute. Otherwise the directory is
    // HOME/.local/share/palmora. With neither usable, there is no directory at all, yet a usable
    // XDG_DATA_HOME still works with an empty HOME.
    const Case cases[] = {
        {"/data", "/home/ann", fs::path("/data/palmora")},
        {nullptr, "/home/ann", fs::path("/home/ann/.local/share/palmora")},
        {"", "/home/ann", fs::path("/home/ann/.local/share/palmora")},
        {"relative/data", "/home/ann", fs::path("/home/ann/.local/share/palmora")},   // not absolute: ignored
        {nullptr, "", std::nullopt},
        {"/data", "", fs::path("/data/palmora")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "(unset)") + " HOME=" + c.home);
        EXPECT_EQ(learnerDirectory(c.xdg, c.home), c.expected);
    }
}

// The shipped directory is the parent of the executable's directory, followed by share/palmora.
// For example, /usr/bin/palmora becomes /usr/share/palmora.
TEST(DataDirectory, ShippedFilesLieBesideTheExecutablesBinDirectory) {
    EXPECT_EQ(shippedDirectory("/usr/bin/palmora"), fs::path("/usr/share/palmora"));
    EXPECT_EQ(shippedDirectory("/home/ann/apps/palmora/bin/palmora-window"),
              fs::path("/home/ann/apps/palmora/share/palmora"));
}

TEST(DataDirectory, OptionTakesItsDirectoryInEitherForm) {
    struct Case {
        std::vector<std::string> args;
        bool taken;
        std::optional<std::string> dir;
        std::size_t next;   // where i stands afterwards
    };
    // In the separate form the option takes the next argument and moves i onto it, from 0 to 1.
    // The "=" form leaves i alone. A bare option with nothing after it still counts as taken, with
    // an empty directory. Other arguments are not taken and leave dir unset.
    const Case cases[] = {
        {{"--data-dir", "class 3", "1"}, true, "class 3", 1},
        {{"--data-dir=.", "1"}, true, ".", 0},
        {{"--data-dir"}, true, "", 0},   // nothing follows: refused by the caller
        {{"--data-dir="}, true, "", 0},
        {{"--data-directory=x"}, false, std::nullopt, 0},
        {{"1"}, false, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        std::size_t i = 0;
        std::optional<std::string> dir;
        EXPECT_EQ(takeOption(c.args, i, dir), c.taken);
        EXPECT_EQ(dir, c.dir);
        EXPECT_EQ(i, c.next);
    }
}

// The installation's shipped files, and a subfolder and a hidden file that are not shipped.
class ShippedFiles : public ::testing::Test {
protected:
    // Four shipped files are written, each holding "shipped " and its name. A subfolder and a
    // hidden file sit beside them and must never be copied. The data directory starts empty.
    void SetUp() override {
        fs::create_directory(shipped_);
        for (const char* name : {"PALMO.TXT", "PALMO.DOC", "PAL1.DCT", "PALS.CHR"})
            write(shipped_ / name, std::string("shipped ") + name);
        fs::create_directory(shipped_ / "extra");
        write(shipped_ / ".hidden", "x");
        fs::create_directory(dir_);
    }
    test_support::TempDir temp_;
    // temp_ is declared before these two paths, so it is built first and they can be derived from
    // it.
    const fs::path shipped_ = temp_ / "shipped";
    const fs::path dir_ = temp_ / "data";
};

TEST_F(ShippedFiles, AFreshDirectoryGetsEveryShippedFile) {
    const SeedReport report = addMissingFiles(dir_, shipped_);
    EXPECT_EQ(report.added, (Names{"PAL1.DCT", "PALMO.DOC", "PALMO.TXT", "PALS.CHR"}));
    EXPECT_TRUE(report.problems.empty());
    EXPECT_EQ(entries(dir_), report.added);   // nothing else: no partial copy, no subfolder
    EXPECT_EQ(read(dir_ / "PALS.CHR"), "shipped PALS.CHR");
    // A second run finds every name already present and copies nothing.
    EXPECT_TRUE(addMissingFiles(dir_, shipped_).added.empty()) << "a second start adds nothing";
}

TEST_F(ShippedFiles, TheLearnersFilesStayWhateverTheCaseOfTheirNames) {
    write(dir_ / "palmo.txt", "my text");
    write(dir_ / "palmo.cfg", "my settings");
    write(dir_ / "PALMO.DOC", "my notes");
    // Names are matched without regard to case. A link whose target does not exist still blocks
    // PAL1.DCT.
    fs::create_symlink("gone", dir_ / "Pal1.dct");   // a dangling link is there too
    // Only PALS.CHR lacks a counterpart, so it alone is copied. The learner's own files keep their
    // contents.
    const SeedReport report = addMissingFiles(dir_, shipped_);
    EXPECT_EQ(report.added, (Names{"PALS.CHR"}));
    EXPECT_EQ(entries(dir_), (Names{"PALMO.DOC", "PALS.CHR", "Pal1.dct", "palmo.cfg", "palmo.txt"}));
    EXPECT_EQ(read(dir_ / "palmo.txt"), "my text");
    EXPECT_EQ(read(dir_ / "PALMO.DOC"), "my notes");
    EXPECT_EQ(read(dir_ / "palmo.cfg"), "my settings");
}

TEST_F(ShippedFiles, ProblemsAreReportedNotThrown) {
    // A missing shipped directory gives one problem that names it. A data path that is a regular
    // file gives one problem and adds nothing. Neither case throws.
    const SeedReport noShipped = addMissingFiles(dir_, temp_ / "nowhere");
    EXPECT_TRUE(noShipped.added.empty());
    ASSERT_EQ(noShipped.problems.size(), 1u);
    EXPECT_NE(noShipped.problems[0].find("no shipped files in"), std::string::npos) << noShipped.problems[0];

    write(temp_ / "a-file", "");
    const SeedReport notADirectory = addMissingFiles(temp_ / "a-file", shipped_);
    EXPECT_TRUE(notADirectory.added.empty());
    EXPECT_EQ(notADirectory.problems.size(), 1u);
}

// enterDataDirectory changes the process's directory and reads its environment.
class Entering : public ::testing::Test {
protected:
    void SetUp() override {
        // The current value is saved and the variable is pointed into the temporary directory, so
        // the learner's directory is created there and not in the real data home.
        const char* xdg = std::getenv("XDG_DATA_HOME");
        if (xdg != nullptr) savedXdg_ = xdg;
        setenv("XDG_DATA_HOME", (temp_ / "xdg").c_str(), 1);
    }
    void TearDown() override {
        if (savedXdg_) {
            setenv("XDG_DATA_HOME", savedXdg_->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        // The working directory is restored before temp_ is destroyed. Otherwise later tests would
        // run inside a removed directory.
        fs::current_path(previous_);
    }
    // The working directory is captured at construction, before any test changes it.
    const fs::path previous_ = fs::current_path();
    std::optional<std::string> savedXdg_;
    test_support::TempDir temp_;
};

TEST_F(Entering, TheLearnersDirectoryIsMadeAndEntered) {
    // This test program has no shipped files beside it: that is said, and the start goes on.
    testing::internal::CaptureStderr();
    // With no named directory, the learner's directory under XDG_DATA_HOME is created and entered.
    // Paths are compared through fs::canonical because the temporary path may pass through links.
    EXPECT_TRUE(enterDataDirectory(std::nullopt, "palmora"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fs::current_path(), fs::canonical(temp_ / "xdg" / "palmora"));
    // The message starts with the program name given to enterDataDirectory.
    EXPECT_EQ(said.rfind("palmora: no shipped files in ", 0), 0u) << said;
}

TEST_F(Entering, ANamedDirectoryIsUsedAsItIsAndMustExist) {
    fs::create_directory(temp_ / "class");
    EXPECT_TRUE(enterDataDirectory((temp_ / "class").string(), "palmora"));
    EXPECT_EQ(fs::current_path(), fs::canonical(temp_ / "class"));
    // A named directory is entered as it is: nothing is copied into it, and the learner's
    // directory is never created.
    EXPECT_TRUE(entries(temp_ / "class").empty());
    EXPECT_FALSE(fs::exists(temp_ / "xdg")) << "the learner's directory is not made";

    testing::internal::CaptureStderr();
    // A missing directory returns false and prints a message prefixed with the program name. The
    // working directory stays where it was.
    EXPECT_FALSE(enterDataDirectory((temp_ / "missing").string(), "palmora-window"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("palmora-window: cannot run in ", 0), 0u) << said;
    EXPECT_EQ(fs::current_path(), fs::canonical(temp_ / "class")) << "the directory is unchanged";
}

TEST_F(Entering, APracticeFileIsLookedForWhereTheCommandWasTyped) {
    fs::create_directory(temp_ / "here");
    write(temp_ / "here" / "mine.txt", "hand\n");
    fs::current_path(temp_ / "here");
    Names args{"--practice=mine.txt", "--practice=absent.txt", "--practice=/srv/words.txt", "--practice",
               "--practice=", "mine.txt"};
    // Only values of the "=" form that name an existing file relative to the current directory are
    // made absolute. Absent or absolute paths, the bare and empty option, and plain arguments are
    // all left unchanged.
    anchorPracticeFile(args);
    const std::string here = fs::current_path().string();
    EXPECT_EQ(args, (Names{"--practice=" + here + "/mine.txt", "--practice=absent.txt", "--practice=/srv/words.txt",
                           "--practice", "--practice=", "mine.txt"}));
}

}  // namespace
}  // namespace datadir
