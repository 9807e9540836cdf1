/*
 * Chooses and enters the directory the program runs in, and reads the option that names one.
 * takeOption gives enterDataDirectory a name; without one, learnerDirectory builds the path from
 * XDG_DATA_HOME or the home that homeDirectory finds. That directory is created and seeded by
 * addMissingFiles from the shippedDirectory of the running executable before enter makes it
 * current. anchorPracticeFile resolves relative paths against the current directory, so it has to
 * run before enterDataDirectory changes it.
 */
#include "frontends/data_dir/data_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "frontends/data_dir/shipped_files.h"
#include "shell/command_line.h"

namespace datadir {

namespace fs = std::filesystem;

const char* const kUsage = "[--data-dir DIR]";
const char* const kHelp =
    "  --data-dir DIR  run in DIR, as it is (. for the current directory); without it,\n"
    "                  in ${XDG_DATA_HOME:-~/.local/share}/palmora, which is created\n"
    "                  and given the shipped files it lacks\n";

bool takeOption(const std::vector<std::string>& args, std::size_t& i, std::optional<std::string>& dir) {
    const std::string& arg = args[i];
    // rfind at position 0 matches only at the start, so this is a prefix test; the 11 characters
    // skipped are "--data-dir=", so "--data-dir=x" stores "x" and "--data-dir=" stores an empty
    // name.
    if (arg.rfind("--data-dir=", 0) == 0) {
        dir = arg.substr(11);
        return true;
    }
    if (arg != "--data-dir") return false;
    if (i + 1 < args.size()) {
        dir = args[++i];
    } else {
        dir = std::string();
    }
    return true;
}

std::optional<fs::path> learnerDirectory(const char* xdgDataHome, const std::string& home) {
    // An empty or relative XDG_DATA_HOME falls through to the home directory.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return fs::path(xdgDataHome) / "palmora";
    if (home.empty()) return std::nullopt;
    return fs::path(home) / ".local" / "share" / "palmora";
}

fs::path shippedDirectory(const fs::path& executable) {
    // PALMORA_SHIPPED_FROM_BIN is joined to the executable's directory; lexically_normal folds its
    // ".." steps without touching the file system.
    return (executable.parent_path() / PALMORA_SHIPPED_FROM_BIN).lexically_normal();
}

void anchorPracticeFile(std::vector<std::string>& programArgs) {
    for (std::string& arg : programArgs) {
        const std::optional<std::string> file = shell::practiceFileOf(arg);
        // Arguments that are not a practice option, or name an empty file, are left alone.
        if (!file || file->empty()) continue;
        const fs::path path(*file);
        std::error_code error;
        // If the exists check or absolute fails, the argument stays as typed.
        if (path.is_relative() && fs::exists(path, error)) {
            const fs::path absolute = fs::absolute(path, error);
            if (!error) arg = "--practice=" + absolute.lexically_normal().string();
        }
    }
}

namespace {

std::string homeDirectory() {
    // HOME is used when set and non-empty; otherwise the password entry of the real user id, else
    // an empty string, which learnerDirectory takes as no home.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

bool enter(const fs::path& dir, const char* programName) {
    std::error_code error;
    fs::current_path(dir, error);
    if (error) std::fprintf(stderr, "%s: cannot run in %s: %s\n", programName, dir.c_str(), error.message().c_str());
    return !error;
}

}  // namespace

bool enterDataDirectory(const std::optional<std::string>& named, const char* programName) {
    // A named directory is only entered: nothing is created or copied into it.
    if (named) return enter(*named, programName);

    const std::optional<fs::path> dir = learnerDirectory(std::getenv("XDG_DATA_HOME"), homeDirectory());
    if (!dir) {
        std::fprintf(stderr, "%s: no home directory to keep Palmora's files in: name a directory with --data-dir\n",
                     programName);
        return false;
    }
    std::error_code error;
    // create_directories also succeeds when the directory already exists.
    fs::create_directories(*dir, error);
    if (error) {
        std::fprintf(stderr, "%s: cannot make %s: %s\n", programName, dir->c_str(), error.message().c_str());
        return false;
    }
    std::error_code noExecutable;
    // When /proc/self/exe cannot be read, seeding is skipped and reported as one problem, but the
    // directory is still entered.
    const fs::path executable = fs::read_symlink("/proc/self/exe", noExecutable);
    const SeedReport report = noExecutable ? SeedReport{{}, {"cannot find the shipped files: " + noExecutable.message()}}
                                           : addMissingFiles(*dir, shippedDirectory(executable));
    for (const std::string& problem : report.problems) std::fprintf(stderr, "%s: %s\n", programName, problem.c_str());
    return enter(*dir, programName);
}

}  // namespace datadir
