/*
 * Seeds a data directory with the shipped files it lacks. foldedNames collects the lowercased
 * names already present, and addMissingFiles copies each shipped regular, non-hidden file whose
 * lowercased name is not among them. It reports the names it added and one line per problem.
 */
#include "frontends/data_dir/shipped_files.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <system_error>

namespace datadir {

namespace fs = std::filesystem;

namespace {

std::string folded(std::string name) {
    // The cast to unsigned char keeps bytes above 127 valid arguments for tolower.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::set<std::string> foldedNames(const fs::path& dir, std::error_code& error) {
    std::set<std::string> names;
    // Iteration stops at the first error, which is left in error; the caller then discards the
    // partial set.
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        names.insert(folded(it->path().filename().string()));
    return names;
}

}  // namespace

SeedReport addMissingFiles(const fs::path& dir, const fs::path& shipped) {
    SeedReport report;
    std::error_code error;
    const std::set<std::string> present = foldedNames(dir, error);
    if (error) {
        report.problems.push_back("cannot read " + dir.string() + ": " + error.message());
        return report;
    }
    fs::directory_iterator it(shipped, error);
    if (error) {
        report.problems.push_back("no shipped files in " + shipped.string() + ": " + error.message());
        return report;
    }
    for (fs::directory_iterator end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code kind;
        // is_regular_file follows links, so a link to a regular file is copied; an entry whose
        // kind cannot be read is skipped.
        if (name.front() == '.' || !it->is_regular_file(kind) || present.count(folded(name)) != 0) continue;
        // The process id keeps two runs seeding the same directory from writing the same temporary
        // file.
        const fs::path partial = dir / ("." + name + "." + std::to_string(getpid()) + ".part");
        std::error_code copied;
        fs::copy_file(it->path(), partial, fs::copy_options::overwrite_existing, copied);
        if (!copied) fs::rename(partial, dir / name, copied);
        // A failed copy or rename both land here, and the temporary file is removed.
        if (copied) {
            std::error_code ignored;
            fs::remove(partial, ignored);
            report.problems.push_back("cannot copy " + name + " into " + dir.string() + ": " + copied.message());
        } else {
            report.added.push_back(name);
        }
    }
    if (error) report.problems.push_back("cannot read " + shipped.string() + ": " + error.message());
    // Sorted because directory iteration order is unspecified.
    std::sort(report.added.begin(), report.added.end());
    return report;
}

}  // namespace datadir
