/*
 * Splits the bytes the terminal sends into escape sequences and the rest, and picks out the
 * answers to the start-up queries. feed keeps an unfinished sequence in pending_ until its end
 * arrives, hands each whole one to take, and adds whatever is no answer to otherInput. askTerminal
 * writes the queries, feeds what comes until DA1 is answered or time runs out, then pushes the
 * other input back to ncurses.
 */
#include "frontends/terminal/terminal_query.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace terminal {

namespace {

// A reply never needs more; anything longer is garbage and is let go.
constexpr std::size_t kLongestPending = 4096;

// "62;4;22" gives {62, 4, 22} and an empty field gives 0. Any other byte gives an empty list,
// which callers treat as no answer. A value stops growing at 100000, so long digit runs cannot
// overflow.
std::vector<int> numbers(std::string_view text) {
    std::vector<int> out;
    int value = 0;
    bool any = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (value < 100000) value = value * 10 + (c - '0');
            any = true;
        } else if (c == ';') {
            out.push_back(any ? value : 0);
            value = 0;
            any = false;
        } else {
            return {};
        }
    }
    out.push_back(any ? value : 0);
    return out;
}

}  // namespace

bool AnswerReader::take(std::string_view s) {
    // s starts with ESC and holds the whole sequence.
    if (s.size() >= 3 && s[1] == '[' && s.back() == 'c' && s[2] == '?') {
        // For ESC [ ? 62 ; 4 c, the ESC [ ? and the c are cut off. The first number is skipped,
        // and a 4 among the rest means sixel.
        const std::vector<int> n = numbers(s.substr(3, s.size() - 4));
        if (n.empty()) return false;
        answers_.answered = true;
        for (std::size_t i = 1; i < n.size(); ++i)
            if (n[i] == 4) answers_.sixel = true;
        return true;
    }
    if (s.size() >= 3 && s[1] == '[' && s.back() == 't') {
        // The answer reads ESC [ 4 ; height ; width t. A zero size leaves the fields at 0 but
        // still counts as an answer.
        const std::vector<int> n = numbers(s.substr(2, s.size() - 3));
        if (n.size() != 3 || n[0] != 4) return false;
        if (n[1] > 0 && n[2] > 0) {
            answers_.areaHeight = n[1];
            answers_.areaWidth = n[2];
        }
        return true;
    }
    if (s.size() >= 4 && s[1] == '_' && s[2] == 'G') {
        const std::string_view body = s.substr(3, s.size() - 5);
        const std::size_t semicolon = body.find(';');
        if (semicolon == std::string_view::npos) return true;
        const std::string_view keys = body.substr(0, semicolon), message = body.substr(semicolon + 1);
        if (keys.find("i=31") != std::string_view::npos && message == "OK") answers_.kitty = true;
        return true;
    }
    // APC, OSC and DCS strings are swallowed. Any other CSI, such as a cursor key, gives false and
    // becomes other input.
    return s[1] == '_' || s[1] == ']' || s[1] == 'P';   // other strings are no keys either
}

void AnswerReader::finish() {
    answers_.otherInput += pending_;
    pending_.clear();
}

void AnswerReader::feed(std::string_view bytes) {
    pending_.append(bytes);
    std::size_t i = 0;
    while (i < pending_.size()) {
        if (pending_[i] != '\x1b') {
            answers_.otherInput += pending_[i++];
            continue;
        }
        if (i + 1 >= pending_.size()) break;   // the rest has not come yet
        const char kind = pending_[i + 1];
        std::size_t end = std::string::npos;   // one past the sequence
        if (kind == '[') {
            for (std::size_t j = i + 2; j < pending_.size(); ++j) {
                const unsigned char c = static_cast<unsigned char>(pending_[j]);
                // A byte from 0x40 to 0x7E ends the sequence. A byte outside 0x20 to 0x3F cuts it
                // just before that byte, and take then passes the cut piece on as input.
                if (c >= 0x40 && c <= 0x7E) {
                    end = j + 1;
                    break;
                }
                if (c < 0x20 || c > 0x3F) {   // not a parameter byte: garbage
                    end = j;
                    break;
                }
            }
        } else if (kind == '_' || kind == 'P' || kind == ']') {
            // A string ends only at ESC \, and until then it waits in pending_.
            const std::size_t st = pending_.find("\x1b\\", i + 2);
            if (st != std::string::npos) end = st + 2;
        } else {
            answers_.otherInput += pending_[i++];   // Esc, or Alt with a key
            continue;
        }
        if (end == std::string::npos) break;
        const std::string_view sequence = std::string_view(pending_).substr(i, end - i);
        if (!take(sequence)) answers_.otherInput += sequence;
        i = end;
    }
    pending_.erase(0, i);
    // An unfinished sequence longer than 4096 bytes is dropped, and otherInput keeps only its last
    // 4096 bytes.
    if (pending_.size() > kLongestPending) pending_.clear();
    if (answers_.otherInput.size() > kLongestPending) answers_.otherInput.erase(0, answers_.otherInput.size() - kLongestPending);
}

QueryAnswers askTerminal(int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    // write may send only part of the queries. The loop resumes after EINTR and returns no answers
    // on any other failure.
    for (std::size_t sent = 0; sent < kTerminalQueries.size();) {
        const ssize_t n = write(STDOUT_FILENO, kTerminalQueries.data() + sent, kTerminalQueries.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return {};
        sent += static_cast<std::size_t>(n);
    }
    AnswerReader reader;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!reader.answers().answered) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) break;
        pollfd in{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&in, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || !(in.revents & POLLIN)) break;
        char buffer[512];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) break;
        reader.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    reader.finish();
    const std::string& other = reader.answers().otherInput;
    // ungetch pushes onto a stack, so the bytes go back last first and are then read in their
    // order.
    for (auto c = other.rbegin(); c != other.rend(); ++c) ungetch(static_cast<unsigned char>(*c));
    return reader.answers();
}

}  // namespace terminal
