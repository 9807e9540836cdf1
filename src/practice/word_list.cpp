/*
 * Keeps the practice's word table. Usable words are trimmed, put in capitals and appended to the
 * words array. They are indexed by hash in an open-addressing table with linear probing, so a word
 * already present is refused whatever its case. loadWordList clears both arrays, reads the file
 * line by line and reports the first problem as a sentence. loadWordsOrEnd turns such a problem
 * into a message and the program's end.
 */
#include "practice/word_list.h"

#include <cstring>

#include "platform/console.h"
#include "platform/data_file.h"
#include "platform/program_exit.h"
#include "practice/line_reader.h"
#include "practice/practice_state.h"

namespace practice {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// FNV-1a over the capitals.
std::uint32_t hashOf(std::string_view word) {
    std::uint32_t h = 2166136261u;
    // Hashing the capitals sends "cat" and "CAT" to the same slot, where sameWord compares them
    // case-blind.
    for (char c : word) h = (h ^ static_cast<unsigned char>(upper(c))) * 16777619u;
    return h;
}

bool sameWord(const PracticeWord& entry, std::string_view word) {
    if (entry.length != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (entry.text[i] != upper(word[i])) return false;
    return true;
}

// The slot that holds the word, or the empty slot where it would go.
int slotFor(std::string_view word) {
    const PracticeState& s = state();
    // There are 8192 slots for at most 4096 words, so an empty slot always exists and the probe
    // ends.
    int slot = static_cast<int>(hashOf(word) % kIndexSlots);
    while (s.index[slot] != 0 && !sameWord(s.words[s.index[slot] - 1], word)) slot = (slot + 1) % kIndexSlots;
    return slot;
}

void clearWords() {
    PracticeState& s = state();
    s.wordCount = 0;
    // The word records need no clearing: wordCount bounds every read, and addWord resets each
    // record it reuses.
    std::memset(s.index, 0, sizeof s.index);
}

}  // namespace

std::string usableWord(std::string_view line) {
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    // A line over 20 letters after trimming is refused whole, not cut short.
    if (line.empty() || line.size() > static_cast<std::size_t>(kWordMax)) return {};
    std::string word;
    for (char c : line) {
        if (!isLetter(c)) return {};
        word += upper(c);
    }
    return word;
}

int findWord(std::string_view word) {
    if (word.empty() || word.size() > static_cast<std::size_t>(kWordMax)) return -1;
    // An empty slot holds 0, which gives -1.
    return state().index[slotFor(word)] - 1;
}

bool addWord(std::string_view line) {
    const std::string word = usableWord(line);
    PracticeState& s = state();
    if (word.empty() || s.wordCount >= kWordCapacity) return false;
    const int slot = slotFor(word);
    // An occupied slot means the word is already in the table.
    if (s.index[slot] != 0) return false;
    PracticeWord& entry = s.words[s.wordCount];
    // The record is reset so one reused after clearWords carries no counts from before.
    entry = PracticeWord{};
    std::memcpy(entry.text, word.data(), word.size());
    entry.text[word.size()] = 0;
    entry.length = static_cast<std::uint8_t>(word.size());
    // A lastTurn of -1 marks a word never asked, which the recency tests in word choice rely on.
    entry.lastTurn = -1;
    // The index stores the word's number plus one, so 0 can mean an empty slot.
    s.index[slot] = static_cast<std::int16_t>(++s.wordCount);
    return true;
}

std::string loadWordList(const std::string& name) {
    clearWords();
    platform::DataFile file(name);
    if (!file.isOpen()) return platform::describeFailure(file.status(), file.error());
    LineReader reader(file);
    // Reading stops at capacity, so later lines are never read.
    while (state().wordCount < kWordCapacity && reader.next()) {
        // A zero byte ends the reading; the check below turns it into the binary-data message.
        if (reader.sawZeroByte()) break;
        if (!reader.tooLong()) addWord(reader.line());
    }
    std::string problem;
    // Only the first problem that applies is reported: binary data, then a read error, then an
    // empty file, then no usable words.
    if (reader.sawZeroByte()) problem = "It holds binary data, not text.";
    else if (file.error() != 0) problem = platform::describeFailure(platform::DataFile::Status::Unreadable, file.error());
    else if (reader.bytesRead() == 0) problem = "It is empty.";
    else if (state().wordCount == 0) problem = "It has no usable words: one word a line, letters only.";
    // A failed list leaves no words behind, not even those read before the problem.
    if (!problem.empty()) clearWords();
    return problem;
}

void loadWordsOrEnd(const std::optional<std::string>& name) {
    const bool builtIn = !name;
    const std::string file = name.value_or(kBuiltInList);
    state().ownList = !builtIn;
    const std::string problem = loadWordList(file);
    if (problem.empty()) return;
    platform::clrscr();
    if (builtIn)
        platform::cprintf("\n\r\n\rPractice needs its word list %s in Palmora's directory.\n\r%s\n\r", file.c_str(),
                          problem.c_str());
    else
        platform::cprintf("\n\r\n\rThe word list \"%s\" cannot be used.\n\r%s\n\r", file.c_str(), problem.c_str());
    // On this path the word table is empty.
    platform::endProgram(1);
}

}  // namespace practice
