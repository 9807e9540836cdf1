#pragma once
// Whether a settings record is one that Setup could have written, and the repair of
// one that is not. Setup keeps every field in its editor's range and the colour pairs
// apart so that no text is invisible: text and bar colours 0-15 on backgrounds 0-7,
// each differing from its background and the two backgrounds differing; the adapter
// CGA, EGA or VGA in a mode that driver has; on CGA a hand colour of palette entry 1-3
// on black, elsewhere a hand colour 1-15 on a different background 0-15; words mode
// 1-2, hand size 1-12, 100-15000 ms, hand side 0-1; names ending within their fields
// in letters, digits and points. A field outside that is damage, and takes its default.
#include <string>
#include <vector>

#include "settings/settings.h"

namespace config {

// The characters the name editor accepts.
bool isNameCharacter(int ch);

// The values as the Setup screen names its items ("Text Color", "Graphics Adapter").
enum SetupValue : unsigned {
    kTextColorValue = 1u << 0, kTextBackgroundValue = 1u << 1, kBarColorValue = 1u << 2,
    kBarBackgroundValue = 1u << 3, kHandColorValue = 1u << 4, kHandBackgroundValue = 1u << 5,
    kWordsModeValue = 1u << 6, kTextFileNameValue = 1u << 7, kHandSizeValue = 1u << 8,
    kDisplayValue = 1u << 9, kAdapterValue = 1u << 10, kHandSideValue = 1u << 11,
    kDictionaryValue = 1u << 12,
    kAllValues = (1u << 13) - 1,
};

// Gives every damaged value of the record its default (the adapter's driver and mode
// together, a pair of colours that hide each other both) and returns those values;
// 0 for a record Setup could have written, which is left exactly as it is.
unsigned repairSettings(Settings& record);

// The Setup screen's names of the values, in its order.
std::vector<std::string> valueNames(unsigned values);

}  // namespace config
