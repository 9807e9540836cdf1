#pragma once
// The font images built into the program, compiled from assets/fonts/ at build time.
#include <cstdint>
#include <span>

namespace fonts {

std::span<const std::uint8_t> handSignFontImage();  // header name SANS
std::span<const std::uint8_t> promptFontImage();    // header name LITT

}  // namespace fonts
