#pragma once
// Writing a tool's output file whole or not at all: the bytes go to a temporary file
// beside it (FILE.tmp), which is renamed over FILE once it is complete. A failed write
// leaves FILE as it was and removes the temporary file, so a build never sees half an
// output.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace tools {

// False with "cannot write FILE: reason" in error.
bool writeWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);

inline bool writeWholeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                           std::string& error) {
    return writeWholeFile(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

}  // namespace tools
