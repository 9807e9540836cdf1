#pragma once
// Keys as the PC keyboard gives them: scan code and character. Frontends and the
// key-script reader turn what they receive into these, so the program sees exactly
// the BIOS key words of a PC keyboard (Up 0x4800, F1 0x3B00, Alt+B 0x3000, 'a' 0x1E61).
#include <cstdint>
#include <optional>
#include <string_view>

#include "host.h"

namespace platform {

struct PcKey {
    std::uint8_t scan = 0;
    std::uint8_t ch = 0;
    BiosKey word() const { return static_cast<BiosKey>(scan << 8 | ch); }
};

// The key that types character c (printable ASCII, and the control characters
// Enter 13, Esc 27, Backspace 8, Tab 9, Ctrl+letter 1-26). Nothing for others.
std::optional<PcKey> keyForCharacter(unsigned char c);

// A named key: Enter Esc Backspace Tab Space Up Down Left Right Home End PgUp PgDn
// Ins Del F1..F10, Alt+X and Ctrl+X for a letter or digit X. Nothing for an unknown name.
std::optional<PcKey> keyByName(std::string_view name);

}  // namespace platform
