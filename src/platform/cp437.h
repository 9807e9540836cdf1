#pragma once
// Code page 437 as Unicode, for frontends and snapshots that show the text screen.
#include <cstdint>
#include <string>

namespace platform {

char32_t cp437ToUnicode(std::uint8_t ch);
// The character's UTF-8 encoding appended to out.
void appendUtf8(std::string& out, char32_t codepoint);

}  // namespace platform
