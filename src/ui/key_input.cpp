/*
 * Turns one BIOS keystroke into a KeyCode: the low byte when it is nonzero, otherwise 256 plus the
 * high byte.
 */
#include "ui/key_input.h"

#include "platform/console.h"

namespace ui {

KeyCode readKey() {
    const platform::BiosKey key = platform::bioskey(0);
    const int character = key & 0xFF;
    if (character != 0) return static_cast<KeyCode>(character);
    // For example, F1 has character 0 and scan code 59, which gives 315.
    return static_cast<KeyCode>(256 + (key >> 8));
}

}  // namespace ui
