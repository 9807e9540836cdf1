/*
 * Resolves a file name the way a case-insensitive file system would, then opens and reads the
 * file. findDataFile returns the exact name, or the single entry of the current directory that
 * matches it when case is ignored. DataFile opens that path without blocking and accepts only a
 * regular file. It records a Status and an errno for describeFailure to turn into text.
 * readDataFile reads up to a limit and checks for one more byte to tell whether the file was cut
 * short.
 */
#include "platform/data_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only the ASCII capitals A-Z are folded; every other byte must match exactly.
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool exists(const std::string& name) {
    struct stat info {};
    // lstat counts a symbolic link as present even when its target is missing.
    return lstat(name.c_str(), &info) == 0;
}

}  // namespace

std::string findDataFile(std::string_view name) {
    std::string exact(name);
    // An empty name, a name containing '/', or an existing exact name skips the directory scan.
    if (exact.empty() || exact.find('/') != std::string::npos || exists(exact)) return exact;
    DIR* dir = opendir(".");
    if (dir == nullptr) return exact;
    std::string found;
    int matches = 0;
    while (const dirent* entry = readdir(dir)) {
        if (equalIgnoringCase(entry->d_name, name)) {
            found = entry->d_name;
            ++matches;
        }
    }
    closedir(dir);
    // Example: asked for "DICT.TXT" with both dict.txt and Dict.txt present, matches is 2, so the
    // exact name comes back and opening it reports Missing.
    return matches == 1 ? found : exact;
}

DataFile::DataFile(std::string_view name) : path_(findDataFile(name)) {
    // O_NONBLOCK: opening a FIFO with no writer must not wait for one.
    fd_ = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
        error_ = errno;
        // An empty path counts as Missing, whatever errno says.
        status_ = (error_ == ENOENT || error_ == ENOTDIR || path_.empty()) ? Status::Missing : Status::Unreadable;
        return;
    }
    struct stat info {};
    if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        // The stat buffer starts zeroed, so when fstat fails S_ISDIR is false and error_ stays 0.
        error_ = S_ISDIR(info.st_mode) ? EISDIR : 0;
        status_ = Status::NotRegular;
        close(fd_);
        fd_ = -1;
        return;
    }
    status_ = Status::Open;
}

DataFile::~DataFile() {
    if (fd_ >= 0) close(fd_);
}

std::size_t DataFile::read(void* buffer, std::size_t size) {
    if (fd_ < 0) return 0;
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd_, out + got, size - got);
        // A read cut short by a signal is retried.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0) error_ = errno;
            // End of file or an error closes the descriptor, so every later read returns 0 at
            // once.
            close(fd_);
            fd_ = -1;
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return got;
}

FileContents readDataFile(std::string_view name, std::size_t limit) {
    DataFile file(name);
    FileContents contents;
    contents.status = file.status();
    if (!file.isOpen()) return contents;
    contents.bytes.resize(limit);
    // Example: with limit 100, a 40-byte file leaves 40 bytes and tooLong false; a 150-byte file
    // leaves 100 bytes, and the probe reads a byte, so tooLong is true.
    contents.bytes.resize(file.read(contents.bytes.data(), limit));
    unsigned char probe;
    // A file of exactly limit bytes finds nothing for the probe and is not too long.
    contents.tooLong = contents.bytes.size() == limit && file.read(&probe, 1) == 1;
    return contents;
}

std::string describeFailure(DataFile::Status status, int error) {
    switch (status) {
    // An open file has an error only when a later read failed.
    case DataFile::Status::Open: return error != 0 ? std::strerror(error) : "";
    case DataFile::Status::Missing: return "No such file.";
    case DataFile::Status::NotRegular:
        return error == EISDIR ? "It is a directory, not a file." : "It is not a regular file.";
    case DataFile::Status::Unreadable: return error != 0 ? std::strerror(error) : "It cannot be read.";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

}  // namespace platform
