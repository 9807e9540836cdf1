#pragma once
// practice.log in the program's directory: one line per answered word, tab-separated:
// the date and time (ISO 8601, UTC, from the platform's clock), the word in capitals,
// the speed in letters per second with one decimal, and right, second (right after a
// second look) or missed. Lines are appended and written out after each word. Reading
// the log back skips every line it cannot read, so a damaged or foreign file does no
// harm; a log that cannot be written is noted, never fatal.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "practice/practice_state.h"

namespace practice {

inline constexpr char kLogName[] = "practice.log";

// "1970-01-01T00:00:00Z" for seconds since 1970.
std::string isoTime(std::int64_t seconds);
// One line of the log, its line feed included.
std::string logLine(std::int64_t seconds, std::string_view word, double speed, Result result);

struct LogEntry {
    std::string word;     // capitals
    Result result = Result::None;
};
// The entry of one line (without its line end); nothing when the line is not one.
std::optional<LogEntry> parseLogLine(std::string_view line);

// Appends the line for this answer at the platform's time of day; the first failure's
// reason stays in the state's logError.
void logAnswer(std::string_view word, double speed, Result result);
// What the log says of the words in the table: their rights, misses and last results.
void readLog();

}  // namespace practice
