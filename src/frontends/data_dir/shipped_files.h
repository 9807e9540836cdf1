#pragma once
// The shipped files a data directory gains: the sample text, the guide, the starter
// dictionary and whatever else the installation ships. A file of the directory is the
// learner's and is never replaced, nor one whose name differs from a shipped file's
// only in case (the program finds its files whatever the case of their names).
#include <filesystem>
#include <string>
#include <vector>

namespace datadir {

struct SeedReport {
    std::vector<std::string> added;      // the names copied in
    std::vector<std::string> problems;   // one line each: what could not be copied, and why
};

// Copies into dir every regular file of shipped (but hidden ones) that dir holds under
// no name equal to it without regard to case; any kind of entry counts, a dangling
// link too. A copy is written under a temporary name and renamed when it is whole, so
// one that fails leaves nothing under the shipped name. A problem with one file does
// not stop the others.
SeedReport addMissingFiles(const std::filesystem::path& dir, const std::filesystem::path& shipped);

}  // namespace datadir
