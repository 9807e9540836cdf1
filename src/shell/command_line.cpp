/*
 * Reads two kinds of option from the argument list. A single argument is read as a signed 16-bit
 * number that wraps around. --practice options give a practice request, and the last such option
 * counts.
 */
#include "shell/command_line.h"

#include <cctype>

namespace shell {

std::int16_t lettersPromptOptionFrom(const std::vector<std::string>& args) {
    // No argument, or more than one, gives 0.
    if (args.size() != 1) return 0;
    const std::string& text = args.front();
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // Unsigned arithmetic wraps, so any number of digits gives its exact low 16 bits
    // where a long would overflow.
    std::uint16_t value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        // For example, "70000" leaves 70000 - 65536 = 4464.
        value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(text[at] - '0'));
        ++at;
    }
    // For example, "-1" becomes 65535, which is -1 as int16_t.
    if (negative) value = static_cast<std::uint16_t>(0u - value);
    return static_cast<std::int16_t>(value);
}

PracticeRequest practiceRequestFrom(const std::vector<std::string>& args) {
    PracticeRequest request;
    // A later practice option replaces an earlier one. A bare "--practice" gives a request with no
    // file.
    for (const std::string& arg : args)
        if (isPracticeOption(arg)) request = {true, practiceFileOf(arg)};
    return request;
}

bool isPracticeOption(const std::string& arg) { return arg == "--practice" || practiceFileOf(arg).has_value(); }

std::optional<std::string> practiceFileOf(const std::string& arg) {
    if (arg.rfind("--practice=", 0) != 0) return std::nullopt;
    // 11 is the length of "--practice=". A bare "--practice=" gives an empty name, not nullopt.
    return arg.substr(11);
}

}  // namespace shell
