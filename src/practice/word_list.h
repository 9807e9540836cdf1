#pragma once
// The words the practice can ask: a word list file, one word a line, and any words
// added beside it (the dictionary's). A usable word is 1 to 20 ASCII letters once the
// blanks around it are cut; it is kept in capitals, once whatever its case. Every
// other line (blank, too long, another character in it) is skipped. A list is read
// through fixed buffers, up to the table's 4096 words.
#include <optional>
#include <string>
#include <string_view>

namespace practice {

// The list that ships with the program, in its directory.
inline constexpr char kBuiltInList[] = "WORDS.TXT";

// The word in capitals when the line is a usable word; empty otherwise.
std::string usableWord(std::string_view line);

// Adds a usable word to the table; false when it is not usable, is already there or
// the table is full.
bool addWord(std::string_view line);
// The word's number in the table, -1 when it is not there.
int findWord(std::string_view word);

// Fills the table from the file. On failure the table is left empty and the result
// says why, as a line for the user; an empty result means success.
std::string loadWordList(const std::string& name);

// Loads the named list, or the built-in one when there is no name (a list of the user's
// is asked in every length, word_choice.h); when it cannot be used, ends the program
// with code 1 after saying why on the cleared text screen.
void loadWordsOrEnd(const std::optional<std::string>& name);

}  // namespace practice
