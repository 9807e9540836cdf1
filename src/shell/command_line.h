#pragma once
// The command-line number for Letters mode: read only when exactly one argument is
// given, as atol reads it (leading white space, an optional sign, decimal digits up
// to the first other character; no digits give 0), keeping the low 16 bits of the
// value however long the number is.
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

std::int16_t lettersPromptOptionFrom(const std::vector<std::string>& args);

}  // namespace shell
