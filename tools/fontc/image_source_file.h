#pragma once
// A font image as a C++ source file: the bytes as a constant array and one function,
// in the given namespace, that returns them as a span.
#include <cstdint>
#include <string>
#include <vector>

namespace fontc {

// symbol is "name" or "ns::name" (nested namespaces allowed). sourceName is mentioned
// in the file's opening comment; give a bare file name, never a machine's path.
// Returns false (and sets error) when the symbol is not a qualified C++ identifier.
bool writeImageSource(const std::vector<std::uint8_t>& image, const std::string& symbol,
                      const std::string& sourceName, std::string& text, std::string& error);

}  // namespace fontc
