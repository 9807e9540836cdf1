#pragma once
// The files the program is given (the text file, a dictionary and its sign font, font
// files): found under their names as a PC finds them, and read so that no file can
// stall the program or make it read without end.
//
// A PC's file system ignores case, so the program names files in capitals and users
// type them in any case. When the exact name is not in the current directory, the one
// entry whose name matches it without regard to case is taken; never a guess among
// several. Opening never blocks (a FIFO) and refuses anything but a regular file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The name under which the file is found: the name itself when it exists (or when it
// holds a '/', or nothing matches, or several entries match), else the one entry of
// the current directory that equals it without regard to case.
std::string findDataFile(std::string_view name);

class DataFile {
public:
    enum class Status { Open, Missing, NotRegular, Unreadable };

    // Opens the file found for name by findDataFile.
    explicit DataFile(std::string_view name);
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    Status status() const { return status_; }
    bool isOpen() const { return status_ == Status::Open; }
    // The system's reason when opening or a read failed, 0 otherwise.
    int error() const { return error_; }
    const std::string& path() const { return path_; }

    // Up to size bytes; fewer only at the end of the file or after a read error,
    // which ends the file.
    std::size_t read(void* buffer, std::size_t size);

private:
    int fd_ = -1;
    Status status_ = Status::Missing;
    int error_ = 0;
    std::string path_;
};

// A whole file of at most limit bytes. tooLong: it holds more, and bytes has only the
// first limit of them.
struct FileContents {
    DataFile::Status status = DataFile::Status::Missing;
    std::vector<std::uint8_t> bytes;
    bool tooLong = false;
};
FileContents readDataFile(std::string_view name, std::size_t limit);

// A line for the user: why the file could not be had ("not a regular file", the
// system's message, ...).
std::string describeFailure(DataFile::Status status, int error);

}  // namespace platform
