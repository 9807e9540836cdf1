#include "settings/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/console.h"
#include "platform/data_file.h"
#include "platform/program_exit.h"
#include "settings/settings_check.h"

namespace config {

namespace {

constexpr const char* kSettingsFile = "palmo.cfg";

void waitAndClear() {
    platform::cputs("\n\r  Press any key to start Palmora...\n\r");
    platform::getch();
    platform::clrscr();
}

void showFirstRunNotice() {
    platform::clrscr();
    platform::cputs("\n\r\n\r\n\r  Optional configuration file not found.\n\r");
    platform::cputs("  Using default values....\n\r");
    platform::cputs("  Run Setup from Main Menu to change defaults\n\r");
    platform::cputs("  or to create config file PALMO.CFG .\n\r");
    setDefaultSettings();
    waitAndClear();
}

// A file that is there but cannot be read (a directory, a FIFO, a device, no
// permission): said so, with the system's reason, and the defaults taken.
void showUnreadableNotice(platform::DataFile::Status status, int error) {
    platform::clrscr();
    platform::cputs("\n\r\n\r\n\r  Configuration file palmo.cfg cannot be read.\n\r");
    platform::cputs(("  " + platform::describeFailure(status, error) + "\n\r").c_str());
    platform::cputs("  Using default values....\n\r");
    setDefaultSettings();
    waitAndClear();
}

// The values that were reset, in lines that fit the screen.
void writeValueList(unsigned values) {
    std::string line;
    for (const std::string& name : valueNames(values)) {
        if (!line.empty() && line.size() + 2 + name.size() > 72) {
            platform::cputs(("    " + line + ",\n\r").c_str());
            line.clear();
        }
        line += (line.empty() ? "" : ", ") + name;
    }
    platform::cputs(("    " + line + "\n\r").c_str());
}

// values: those reset; a file of the wrong length gives none of them.
void showDamagedNotice(unsigned values, bool wrongLength) {
    platform::clrscr();
    platform::cputs("\n\r\n\r\n\r  Configuration file palmo.cfg is damaged.\n\r");
    if (wrongLength) {
        platform::cputs("  It is not 42 bytes long: every value takes its default.\n\r");
    } else {
        platform::cputs("  These values take their defaults:\n\r");
        writeValueList(values);
    }
    platform::cputs("  The file stays as it is until you save from Setup.\n\r");
    waitAndClear();
}

// Where the record goes: "palmo.cfg" itself, or the file a symbolic link of that name
// points to, so that replacing the file keeps the link as writing through it would.
std::filesystem::path settingsTarget() {
    std::filesystem::path target = kSettingsFile;
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) {
        auto resolved = std::filesystem::weakly_canonical(target, error);
        if (!error) target = resolved;
    }
    return target;
}

// The mode the file had, or what a newly created file gets (0666 less the umask).
mode_t modeFor(const std::filesystem::path& target) {
    struct stat info {};
    if (stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes the record to a fresh file beside the target and renames it over the target,
// so the file is at every moment either the old one or the whole new record: a write
// that fails part-way (a full disk) never leaves a short file behind. Something other
// than a regular file under the name (a directory, a device a link points to) is never
// replaced. Returns why it failed, or nothing.
std::string replaceSettingsFile(const Settings& record) {
    const std::filesystem::path target = settingsTarget();
    struct stat info {};
    if (stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return platform::describeFailure(platform::DataFile::Status::NotRegular, S_ISDIR(info.st_mode) ? EISDIR : 0);
    std::string temporary = (target.parent_path() / ".palmo.cfg.XXXXXX").string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return std::strerror(errno);

    int error = 0;
    auto check = [&](bool ok) {
        if (!ok && error == 0) error = errno;
        return ok;
    };
    bool ok = check(fchmod(fd, modeFor(target)) == 0) &&
              check(writeAll(fd, reinterpret_cast<const unsigned char*>(&record), sizeof record)) &&
              check(fsync(fd) == 0);
    ok = check(close(fd) == 0) && ok;
    ok = ok && check(std::rename(temporary.c_str(), target.c_str()) == 0);
    if (!ok) std::remove(temporary.c_str());
    return ok ? std::string() : std::strerror(error);
}

}  // namespace

void loadSettings() {
    // "./" keeps the name exact: the settings file is never looked up regardless of case.
    platform::DataFile file(std::string("./") + kSettingsFile);
    switch (file.status()) {
    case platform::DataFile::Status::Missing: showFirstRunNotice(); return;
    case platform::DataFile::Status::NotRegular:
    case platform::DataFile::Status::Unreadable: showUnreadableNotice(file.status(), file.error()); return;
    case platform::DataFile::Status::Open: break;
    }
    // One byte more than a record tells a longer file; nothing further is read.
    unsigned char bytes[sizeof(Settings) + 1];
    if (file.read(bytes, sizeof bytes) != sizeof(Settings)) {
        settings() = Settings{};
        setDefaultSettings();
        showDamagedNotice(kAllValues, true);
        return;
    }
    std::memcpy(&settings(), bytes, sizeof(Settings));
    if (const unsigned reset = repairSettings(settings())) showDamagedNotice(reset, false);
}

void saveSettings() {
    const std::string failure = replaceSettingsFile(settings());
    if (!failure.empty()) {
        platform::cputs("\n\rCan't open file palmo.cfg to write.");
        platform::cputs(("\n\r" + failure).c_str());
        platform::endProgram(1);
    }
}

void setDefaultSettings() { setDefaultSettings(settings()); }

void setDefaultSettings(Settings& s) {
    s.textColor = 14;
    s.textBackground = 1;
    s.barColor = 15;
    s.barBackground = 5;
    s.handColor = 3;
    s.handBackground = 0;
    s.wordsMode = 1;
    // The names are copied with their terminator only: what stood behind it stays.
    std::memcpy(s.textFileName, "PALMO.TXT", sizeof "PALMO.TXT");
    s.handSize = 3;
    s.displayMs = 1000;
    s.graphDriver = 1;
    s.graphMode = 0;
    s.handSide = 0;
    std::memcpy(s.dictionaryName, "PAL1", sizeof "PAL1");
}

}  // namespace config
