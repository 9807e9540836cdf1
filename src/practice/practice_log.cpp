/*
 * Writes and reads practice.log. logLine builds one tab-separated line from isoTime, speedText and
 * the result name, and logAnswer appends it with one write per answer. parseLogLine checks the
 * shape of every field, and readLog runs it over each line through LineReader, rebuilding each
 * known word's rights, misses and last result in the practice state. A line that fails any check
 * is skipped silently.
 */
#include "practice/practice_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/console.h"
#include "platform/data_file.h"
#include "practice/line_reader.h"
#include "practice/practice_speed.h"
#include "practice/word_list.h"

namespace practice {

namespace {

// Indexed by the Result value. Slot 0 is empty, and parseLogLine matches only slots 1 to 3.
constexpr std::string_view kResultNames[] = {"", "right", "second", "missed"};

// The civil date of a day counted from 1970-01-01, for any day (proleptic Gregorian).
void civilDate(std::int64_t days, std::int64_t& year, int& month, int& day) {
    // Shifts the count so the year starts on 1 March, putting the leap day last, and works in
    // 400-year eras of 146097 days. Day 0 gives 719468, era 4, dayOfEra 135080, yearOfEra 369,
    // dayOfYear 306, mp 10. That is day 1, month 1, year 369 + 1600 + 1 = 1970.
    days += 719468;
    // Taking 146096 off a negative count before dividing rounds toward minus infinity, so days
    // before year 0 fall in the right era.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "YYYY-MM-DDTHH:MM:SS" and anything after it (a zone).
bool looksLikeIsoTime(std::string_view text) {
    constexpr std::string_view pattern = "dddd-dd-ddTdd:dd:dd";
    if (text.size() < pattern.size()) return false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == 'd' ? !isDigit(text[i]) : text[i] != pattern[i]) return false;
    return true;
}

// A speed as the log writes it: digits, a point, one digit.
bool looksLikeSpeed(std::string_view text) {
    const std::size_t point = text.find('.');
    // One or two digits before the point and exactly one after: "7.5" and "12.0" pass, while ".5",
    // "123.4", "7.50" and "7" fail.
    if (point == 0 || point == std::string_view::npos || point > 2 || text.size() != point + 2) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != point && !isDigit(text[i])) return false;
    return true;
}

}  // namespace

std::string isoTime(std::int64_t seconds) {
    // Division truncates toward zero, so before 1970 the remainder is negative and is moved into
    // the day before. For example, -1 gives day -1 at 23:59:59.
    std::int64_t days = seconds / 86400, rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    std::int64_t year = 0;
    int month = 0, day = 0;
    civilDate(days, year, month, day);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ", static_cast<long long>(year), month, day,
                  static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return text;
}

std::string logLine(std::int64_t seconds, std::string_view word, double speed, Result result) {
    std::string line = isoTime(seconds);
    line += '\t';
    line += word;
    line += '\t';
    line += speedText(speed);
    line += '\t';
    line += kResultNames[static_cast<int>(result)];
    line += '\n';
    return line;
}

std::optional<LogEntry> parseLogLine(std::string_view line) {
    std::string_view fields[4];
    for (int i = 0; i < 4; ++i) {
        const std::size_t tab = line.find('\t');
        // This demands exactly three tabs: each of the first three fields must end at one, and the
        // fourth must contain none.
        if ((tab == std::string_view::npos) != (i == 3)) return std::nullopt;
        fields[i] = line.substr(0, tab);
        if (tab != std::string_view::npos) line.remove_prefix(tab + 1);
    }
    if (!looksLikeIsoTime(fields[0]) || !looksLikeSpeed(fields[2])) return std::nullopt;
    LogEntry entry;
    entry.word = usableWord(fields[1]);
    // A word that usableWord returns empty, or of another length than the field, rejects the line.
    if (entry.word.empty() || entry.word.size() != fields[1].size()) return std::nullopt;
    for (int r = 1; r < 4; ++r)
        if (fields[3] == kResultNames[r]) entry.result = static_cast<Result>(r);
    if (entry.result == Result::None) return std::nullopt;
    return entry;
}

void logAnswer(std::string_view word, double speed, Result result) {
    const std::string line = logLine(platform::timeOfDay(), word, speed, result);
    // Never blocks (a FIFO without a reader) and writes only to a regular file.
    const int fd = open(platform::findDataFile(kLogName).c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        struct stat info {};
        if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) error = EINVAL;
        else {
            errno = 0;
            const ssize_t written = write(fd, line.data(), line.size());
            // A short write can leave errno unset, so it is noted as EIO.
            if (written != static_cast<ssize_t>(line.size())) error = written < 0 ? errno : EIO;
        }
        close(fd);
    }
    // The first failure stands: a line lost is lost even if later ones are written.
    if (error != 0 && state().logError == 0) state().logError = error;
}

void readLog() {
    platform::DataFile file(kLogName);
    // A log that does not exist yet means no history, not an error.
    if (!file.isOpen()) return;
    LineReader reader(file);
    std::int64_t lineNumber = 0;
    PracticeState& s = state();
    while (reader.next()) {
        // Skipped lines are counted too, so lastLogLine is the line's place in the file.
        ++lineNumber;
        if (reader.tooLong()) continue;
        const auto entry = parseLogLine(reader.line());
        if (!entry) continue;
        const int number = findWord(entry->word);
        // Entries for words not in the table are ignored.
        if (number < 0) continue;
        PracticeWord& word = s.words[number];
        // Second and Missed both count as misses, and each later line replaces lastResult, so the
        // last entry for a word wins.
        if (entry->result == Result::Right) {
            if (word.rights < UINT16_MAX) ++word.rights;
        } else if (word.misses < UINT16_MAX) {
            ++word.misses;
        }
        word.lastResult = entry->result;
        word.lastLogLine = lineNumber;
    }
}

}  // namespace practice
