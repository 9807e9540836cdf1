#pragma once
// Texts in fixed-width fields of records read from files (the settings record, the
// dictionary's entries): zero-terminated when this program wrote them, but a file may
// hold anything, so a field is read up to its first zero byte and never past its width.
#include <cstddef>
#include <string_view>

namespace config {

template <std::size_t N>
std::string_view fieldText(const char (&field)[N]) {
    std::size_t length = 0;
    while (length < N && field[length] != '\0') ++length;
    return std::string_view(field, length);
}

}  // namespace config
