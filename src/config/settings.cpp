#include "config/settings.h"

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
#include "platform/program_exit.h"

namespace config {

namespace {

constexpr const char* kSettingsFile = "palmo.cfg";

void showFirstRunNotice() {
    platform::clrscr();
    platform::cputs("\n\r\n\r\n\r  Optional configuration file not found.\n\r");
    platform::cputs("  Using default values....\n\r");
    platform::cputs("  Run Setup from Main Menu to change defaults\n\r");
    platform::cputs("  or to create config file PALMO.CFG .\n\r");
    platform::cputs("\n\r  Press any key to start Palmora...\n\r");
    platform::getch();
    setDefaultSettings();
    platform::clrscr();
}

// A directory opens for reading on this system but not on the PC, where the notice
// and the defaults follow; it must not leave the record all zero (black on black).
bool isDirectory(std::FILE* file) {
    struct stat info {};
    return fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode);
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
// that fails part-way (a full disk) never leaves a short file behind.
bool replaceSettingsFile(const Settings& record) {
    const std::filesystem::path target = settingsTarget();
    std::string temporary = (target.parent_path() / ".palmo.cfg.XXXXXX").string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;

    bool ok = fchmod(fd, modeFor(target)) == 0 &&
              writeAll(fd, reinterpret_cast<const unsigned char*>(&record), sizeof record) &&
              fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

}  // namespace

void loadSettings() {
    std::FILE* file = std::fopen(kSettingsFile, "rb");
    if (file != nullptr && isDirectory(file)) {
        std::fclose(file);
        file = nullptr;
    }
    if (file == nullptr) {
        showFirstRunNotice();
        return;
    }
    // Whole records one after the other, the last complete one in force; a short read
    // at the end still lays the bytes it got over the front of the record.
    unsigned char record[sizeof(Settings)];
    for (;;) {
        const std::size_t got = std::fread(record, 1, sizeof record, file);
        std::memcpy(&settings(), record, got);
        if (got < sizeof record) break;
    }
    std::fclose(file);
}

void saveSettings() {
    if (!replaceSettingsFile(settings())) {
        platform::cputs("\n\rCan't open file palmo.cfg to write.");
        platform::endProgram(1);
    }
}

void setDefaultSettings() {
    Settings& s = settings();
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
