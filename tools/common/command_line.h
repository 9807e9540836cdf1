#pragma once
// Command-line pieces that the tools share.
#include <string>

namespace tools {

// A count given on the command line: a decimal number from 1 to most with nothing
// after it. False (value untouched) for anything else.
bool parseCount(const char* text, int most, int& value);

// A bad command line: "PROGRAM: MESSAGE" and the usage text on standard error.
// Returns 2, the tools' exit status for a bad command line.
int usageError(const char* program, const std::string& message, const char* usage);

}  // namespace tools
