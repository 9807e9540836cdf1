#pragma once
// The program's key reader: every key as one KeyCode, its character code (1-255) when
// it has one, else 256 plus its scan code.
#include <cstdint>

namespace ui {

using KeyCode = std::int16_t;

inline constexpr KeyCode kKeyBackspace = 8;
inline constexpr KeyCode kKeyEnter = 13;
inline constexpr KeyCode kKeyEsc = 27;
inline constexpr KeyCode kKeyF1 = 315;
inline constexpr KeyCode kKeyUp = 328;
inline constexpr KeyCode kKeyLeft = 331;
inline constexpr KeyCode kKeyRight = 333;
inline constexpr KeyCode kKeyDown = 336;

KeyCode readKey();  // waits for one key; no echo

}  // namespace ui
