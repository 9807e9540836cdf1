#pragma once
// The program's arguments. The command-line number for Letters mode: read only when
// exactly one argument is given, as atol reads it (leading white space, an optional
// sign, decimal digits up to the first other character; no digits give 0), keeping
// the low 16 bits of the value however long the number is.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell {

std::int16_t lettersPromptOptionFrom(const std::vector<std::string>& args);

// --practice (the built-in words) or --practice=FILE (that word list's) among the
// arguments starts the practice in place of the main menu; the last one counts.
struct PracticeRequest {
    bool wanted = false;
    std::optional<std::string> wordList;   // none: the built-in list and the dictionary's words
};
PracticeRequest practiceRequestFrom(const std::vector<std::string>& args);

// Whether arg is --practice or --practice=FILE: a frontend passes these on to the program.
bool isPracticeOption(const std::string& arg);

// FILE of --practice=FILE; none for any other argument.
std::optional<std::string> practiceFileOf(const std::string& arg);

}  // namespace shell
