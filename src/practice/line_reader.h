#pragma once
// Reading a file line by line through fixed buffers, whatever its lines: a line ends at
// a line feed or a carriage return (so DOS, Unix and old Mac line ends all work, the
// empty lines between a CR and an LF included); a line longer than kLineMax comes back
// cut to its start, marked tooLong; a UTF-8 byte order mark at the start is dropped.
#include <cstddef>
#include <string_view>

#include "platform/data_file.h"

namespace practice {

class LineReader {
public:
    static constexpr std::size_t kLineMax = 255;

    explicit LineReader(platform::DataFile& file) : file_(file) {}

    // The next line, false at the end of the file.
    bool next();
    std::string_view line() const { return {line_, length_}; }
    bool tooLong() const { return tooLong_; }
    // Whether a zero byte has been read so far: the file is not text.
    bool sawZeroByte() const { return sawZero_; }
    std::size_t bytesRead() const { return total_; }

private:
    bool fill();

    platform::DataFile& file_;
    char chunk_[4096];
    std::size_t at_ = 0, end_ = 0, total_ = 0;
    char line_[kLineMax];
    std::size_t length_ = 0;
    bool tooLong_ = false, sawZero_ = false, ended_ = false, started_ = false;
};

}  // namespace practice
