#pragma once
// The PNG files of the pictures in a terminal's output, taken out of their escape
// sequences and decoded from base64: kitty's (the chunks of each "a=T" picture joined)
// and iTerm2's inline files. The sequences' own fields are checked on the way (kitty's
// f=100, iTerm2's inline=1 and size) with GoogleTest expectations.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

std::vector<std::uint8_t> unbase64(const std::string& text);

// The complete pictures in output from offset from on, in order.
std::vector<std::vector<std::uint8_t>> kittyPictures(const std::string& output, std::size_t from = 0);
std::vector<std::vector<std::uint8_t>> iterm2Pictures(const std::string& output, std::size_t from = 0);

}  // namespace test_support
