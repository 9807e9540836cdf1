/*
 * Helpers shared by the tools' command-line handling. parseCount accepts only a whole decimal
 * string within 1..most. usageError prints the message and usage and returns the exit status for a
 * bad command line.
 */
#include "common/command_line.h"

#include <cstdio>
#include <cstdlib>

namespace tools {

bool parseCount(const char* text, int most, int& value) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    // strtol stops at the first non-digit, so end must reach the terminator: "" and "3x" fail, and
    // so do 0 and anything past most.
    if (end == text || *end != '\0' || v < 1 || v > most) return false;
    value = static_cast<int>(v);
    return true;
}

int usageError(const char* program, const std::string& message, const char* usage) {
    std::fprintf(stderr, "%s: %s\n%s", program, message.c_str(), usage);
    return 2;
}

}  // namespace tools
