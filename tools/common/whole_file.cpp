/*
 * Writes an output file by way of FILE.tmp and a rename. A failure of open, write, flush, close or
 * rename becomes one errno-based message.
 */
#include "common/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace tools {

bool writeWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    // errno is cleared first, so a failing call that leaves it unset is reported as EIO rather
    // than as a stale code.
    errno = 0;
    int problem = 0;
    if (std::FILE* out = std::fopen(temporary.string().c_str(), "wb")) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fflush(out) != 0)
            problem = errno != 0 ? errno : EIO;
        // fclose can still fail on buffered data; only the first problem found is kept.
        if (std::fclose(out) != 0 && problem == 0) problem = errno != 0 ? errno : EIO;
        // The rename happens only after every byte reached the temporary file, so FILE is never
        // replaced by a partial write.
        if (problem == 0 && std::rename(temporary.string().c_str(), file.string().c_str()) != 0) problem = errno;
        if (problem != 0) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
        }
    } else {
        problem = errno != 0 ? errno : EIO;
    }
    if (problem == 0) return true;
    error = "cannot write " + file.string() + ": " + std::strerror(problem);
    return false;
}

}  // namespace tools
