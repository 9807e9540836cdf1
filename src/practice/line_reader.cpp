/*
 * Refills a 4096-byte chunk from the file whenever next() has used it up, tallying bytes read and
 * noting any zero byte.
 */
#include "practice/line_reader.h"

#include <cstring>

namespace practice {

bool LineReader::fill() {
    if (ended_) return false;
    at_ = 0;
    end_ = file_.read(chunk_, sizeof chunk_);
    total_ += end_;
    if (std::memchr(chunk_, 0, end_) != nullptr) sawZero_ = true;
    if (!started_) {
        started_ = true;
        if (end_ >= 3 && std::memcmp(chunk_, "\xEF\xBB\xBF", 3) == 0) at_ = 3;
    }
    if (end_ < sizeof chunk_) ended_ = true;
    return at_ < end_;
}

bool LineReader::next() {
    length_ = 0;
    tooLong_ = false;
    bool any = false;
    for (;;) {
        // A last line without a line end still comes back as a line; an empty file gives none.
        if (at_ == end_ && !fill()) return any;
        any = true;
        const char c = chunk_[at_++];
        if (c == '\n' || c == '\r') return true;
        if (length_ < kLineMax) line_[length_++] = c;
        else tooLong_ = true;
    }
}

}  // namespace practice
